/*
 * Keeps the buffs a combatant holds in two views, one list in order of arrival and one list per
 * key, which change together. An offered setting is counted, judged by its mode, and then stacked
 * on a held buff or made into a new instance that is listed, enabled and announced. Removal runs
 * the other way: the buff is disabled, taken off both lists and announced. Buffs may add or remove
 * others while they are being enabled, updated or disabled, so the loops here tolerate lists that
 * change under them.
 */
#include "battle/behaviours/buffs/character_buff.h"

#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"

namespace fendrake::Volleron {

using BuffPointer = CharacterBuff::BuffPointer;

// EndlessBuffs is left alone, and the lists are emptied without disabling the buffs or raising
// OnBuffRemoved.
void CharacterBuff::Init() {
    BuffList.clear();
    BuffDic.clear();
}

BuffPointer CharacterBuff::AddBuff(Ref<BuffDataSetting> setting) {
    if (!setting) {
        return nullptr;
    }
    // Counted before the mode is looked at, so refused offers count too.
    ++EndlessBuffs[setting->Type];
    BuffPointer buff;
    switch (setting->Mode) {
        case BuffMode::OverlayMultiple: {
            // With an OverlayLimit of 3, the third buff of a key finds two others and gets index
            // 2; a fourth is refused.
            const auto others = static_cast<int>(GetBuffs(setting->Key).size());
            if (others >= setting->OverlayLimit) {
                return nullptr;
            }
            buff = CreateBuffInstance(setting);
            if (buff) {
                buff->OverlayIndex = others;
            }
            break;
        }
        case BuffMode::OverlaySelf:
            if (const BuffPointer existing = GetBuff(setting->Key)) {
                return Stack(existing, *setting);
            }
            buff = CreateBuffInstance(setting);
            if (buff) {
                // Set before AddInstance enables the buff, because EnableImpl may already read it,
                // as BuffBulletBase does for its share.
                buff->OverlayCount = 1;
            }
            break;
        case BuffMode::Single:
            if (const BuffPointer existing = GetBuff(setting->Key)) {
                // The old buff undoes its work before the new one is enabled; the other way round,
                // its undoing could cancel what the new one had just set.
                RemoveBuff(*existing);
            }
            buff = CreateBuffInstance(setting);
            break;
        default:
            return nullptr;
    }
    return AddInstance(buff);
}

// The list is taken by value, so a buff that changes the caller's list does not disturb the loop.
void CharacterBuff::AddBuffs(std::vector<Ref<BuffDataSetting>> settings) {
    for (const Ref<BuffDataSetting>& setting : settings) {
        AddBuff(setting);
    }
}

BuffPointer CharacterBuff::Stack(const BuffPointer& buff, const BuffDataSetting& offered) {
    // At the limit the strength stays as it is, but the duration is still handled and listeners
    // are still told.
    if (buff->OverlayCount < offered.OverlayLimit) {
        ++buff->OverlayCount;
        buff->OverlayValue(offered);
    }
    buff->OverlayDuration(offered);
    OnBuffAdded(*buff);
    return buff;
}

BuffPointer CharacterBuff::AddInstance(BuffPointer buff) {
    if (!buff) {
        Log::Error("Buff is NULL!");
        return nullptr;
    }
    // Listed before it is enabled, since a buff such as BuffElectricShock disables itself inside
    // Enable and can only be unlisted if it is found here. For such a buff OnBuffRemoved comes
    // before OnBuffAdded.
    BuffList.push_back(buff);
    KeyList(buff->Key()).push_back(buff);
    buff->Enable();
    OnBuffAdded(*buff);
    return buff;
}

BuffPointer CharacterBuff::CreateBuffInstance(Ref<BuffDataSetting> setting) {
    const ClassType* kind = TypeRegistry::Current().Find("Buff" + EnumName(setting->Type));
    // The static cast below relies on this check.
    if (!kind || !kind->IsA(typeid(BuffBase))) {
        return nullptr;
    }
    const auto buff = std::static_pointer_cast<BuffBase>(kind->CreateShared());
    buff->Init(*Base, *Base, setting);
    return buff;
}

// Looks the key up as a view first, so a string is built only for a new key. Don't keep the
// returned reference across a call that may add a key.
std::vector<BuffPointer>& CharacterBuff::KeyList(std::string_view key) {
    if (const auto listed = BuffDic.find(key); listed != BuffDic.end()) {
        return listed->second;
    }
    return BuffDic.try_emplace(std::string(key)).first->second;
}

BuffPointer CharacterBuff::First(const Test& test) const {
    for (const auto& [key, buffs] : BuffDic) {
        if (const auto found = std::ranges::find_if(buffs, [&](const BuffPointer& buff) { return test(*buff); });
            found != buffs.end()) {
            return *found;
        }
    }
    return nullptr;
}

// Returns a copy, unlike the search by key, so it stays unchanged when buffs come and go.
std::vector<BuffPointer> CharacterBuff::All(const Test& test) const {
    std::vector<BuffPointer> found;
    for (const auto& [key, buffs] : BuffDic) {
        std::ranges::copy_if(buffs, std::back_inserter(found), [&](const BuffPointer& buff) { return test(*buff); });
    }
    return found;
}

const std::vector<BuffPointer>& CharacterBuff::GetBuffs(std::string_view key) {
    return KeyList(key);
}

std::vector<BuffPointer> CharacterBuff::GetBuffs(BuffType type) const {
    return All([type](const BuffBase& buff) { return buff.Type() == type; });
}

BuffPointer CharacterBuff::GetBuff(std::string_view key) {
    const std::vector<BuffPointer>& buffs = KeyList(key);
    return buffs.empty() ? nullptr : buffs.front();
}

BuffPointer CharacterBuff::GetBuff(BuffType type) const {
    return First([type](const BuffBase& buff) { return buff.Type() == type; });
}

void CharacterBuff::RemoveBuff(const BuffBase& buff) {
    const auto listed =
        std::ranges::find_if(BuffList, [&buff](const BuffPointer& held) { return held.get() == &buff; });
    if (listed == BuffList.end()) {
        return;
    }
    // Keeps the buff alive while it is erased from both lists; the reference passed in may not
    // outlive that.
    const BuffPointer held = *listed;
    if (held->Active) {
        // It comes back here to be unlisted, once it has undone its work.
        held->Disable();
    }
    Unlist(held);
}

void CharacterBuff::Unlist(const BuffPointer& buff) {
    // Reached twice when disabling has already unlisted the buff. The second pass erases nothing
    // and stops, so OnBuffRemoved is raised once.
    if (std::erase(BuffList, buff) == 0) {
        return;
    }
    std::erase(KeyList(buff->Key()), buff);
    OnBuffRemoved(*buff);
}

void CharacterBuff::RemoveBuff(std::string_view key) {
    if (const std::vector<BuffPointer>& buffs = GetBuffs(key); !buffs.empty()) {
        RemoveBuff(*buffs.back());
    }
}

void CharacterBuff::RemoveBuff(BuffType type) {
    RemoveAll([type](const BuffBase& buff) { return buff.Type() == type; });
}

void CharacterBuff::RemoveBuff(BuffGroup group) {
    RemoveAll([group](const BuffBase& buff) { return buff.Group() == group; });
}

void CharacterBuff::RemoveAll() {
    // Going from the end, the index is cut to the current size in case a removal took others
    // along. If handling the fifth of five leaves two, the next index is min(4, 2) = 2, the last
    // one left.
    for (std::size_t index = BuffList.size(); index > 0; index = std::min(index - 1, BuffList.size())) {
        const BuffPointer buff = BuffList[index - 1];
        RemoveBuff(*buff);
    }
}

void CharacterBuff::RemoveAll(const Test& test) {
    // A removal may add keys, and move the lists: each is found again at every step.
    const auto keyList = [this](std::size_t key) -> std::vector<BuffPointer>& {
        return (BuffDic.begin() + key)->second;
    };
    for (std::size_t key = 0; key < BuffDic.size(); ++key) {
        for (std::size_t index = keyList(key).size(); index > 0; index = std::min(index - 1, keyList(key).size())) {
            const BuffPointer buff = keyList(key)[index - 1];
            if (test(*buff)) {
                RemoveBuff(*buff);
            }
        }
    }
}

void CharacterBuff::Update() {
    for (std::size_t index = BuffList.size(); index > 0; index = std::min(index - 1, BuffList.size())) {
        // The copy keeps a buff that ends during its own update alive until the call returns.
        const BuffPointer held = BuffList[index - 1];
        held->Update();
    }
}

}  // namespace fendrake::Volleron
