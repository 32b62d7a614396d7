#include "battle/behaviours/buffs/character_buff.h"

#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"

namespace fendrake::Volleron {

using BuffPointer = CharacterBuff::BuffPointer;

BuffPointer CharacterBuff::AddBuff(Ref<BuffDataSetting> setting) {
    if (!setting) {
        return nullptr;
    }
    ++EndlessBuffs[setting->Type];
    const BuffPointer existing = GetBuff(setting->Key);
    if (existing && setting->Mode == BuffMode::OverlaySelf) {
        return Stack(existing, *setting);
    }
    if (existing && setting->Mode == BuffMode::Single) {
        RemoveBuff(*existing);
    }
    const auto others = static_cast<int>(GetBuffs(setting->Key).size());
    if (setting->Mode == BuffMode::OverlayMultiple && others >= setting->OverlayLimit) {
        return nullptr;
    }
    const BuffPointer buff = CreateBuffInstance(setting);
    if (buff) {
        buff->OverlayIndex = others;
        buff->OverlayCount = setting->Mode == BuffMode::OverlaySelf ? 1 : 0;
    }
    return AddInstance(buff);
}

void CharacterBuff::AddBuffs(std::vector<Ref<BuffDataSetting>> settings) {
    for (const Ref<BuffDataSetting>& setting : settings) {
        AddBuff(setting);
    }
}

BuffPointer CharacterBuff::Stack(const BuffPointer& buff, const BuffDataSetting& offered) {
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
    BuffList.push_back(buff);
    buff->Enable();
    OnBuffAdded(*buff);
    return buff;
}

BuffPointer CharacterBuff::CreateBuffInstance(Ref<BuffDataSetting> setting) {
    const ClassType* kind = TypeRegistry::Current().Find("Buff" + EnumName(setting->Type));
    if (!kind || !kind->IsA(typeid(BuffBase))) {
        return nullptr;
    }
    const auto buff = std::static_pointer_cast<BuffBase>(kind->CreateShared());
    buff->Init(*Base, *Base, setting);
    return buff;
}

BuffPointer CharacterBuff::First(const Test& test) const {
    const auto found = std::ranges::find_if(BuffList, [&](const BuffPointer& buff) { return test(*buff); });
    return found == BuffList.end() ? nullptr : *found;
}

std::vector<BuffPointer> CharacterBuff::All(const Test& test) const {
    std::vector<BuffPointer> found;
    std::ranges::copy_if(BuffList, std::back_inserter(found), [&](const BuffPointer& buff) { return test(*buff); });
    return found;
}

std::vector<BuffPointer> CharacterBuff::GetBuffs(std::string_view key) const {
    return All([key](const BuffBase& buff) { return buff.Key() == key; });
}

std::vector<BuffPointer> CharacterBuff::GetBuffs(BuffType type) const {
    return All([type](const BuffBase& buff) { return buff.Type() == type; });
}

BuffPointer CharacterBuff::GetBuff(std::string_view key) const {
    return First([key](const BuffBase& buff) { return buff.Key() == key; });
}

BuffPointer CharacterBuff::GetBuff(BuffType type) const {
    return First([type](const BuffBase& buff) { return buff.Type() == type; });
}

void CharacterBuff::RemoveBuff(const BuffBase& buff) {
    const BuffPointer held = First([&buff](const BuffBase& other) { return &other == &buff; });
    if (held && held->Active) {
        // It comes back here, once it has undone its work.
        held->Disable();
    } else if (held) {
        std::erase(BuffList, held);
        OnBuffRemoved(*held);
    }
}

void CharacterBuff::RemoveBuff(std::string_view key) {
    if (const std::vector<BuffPointer> buffs = GetBuffs(key); !buffs.empty()) {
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
    RemoveAll([](const BuffBase&) { return true; });
}

void CharacterBuff::RemoveAll(const Test& test) {
    const std::vector<BuffPointer> doomed = All(test);
    for (const BuffPointer& buff : doomed | std::views::reverse) {
        RemoveBuff(*buff);
    }
}

void CharacterBuff::Update() {
    for (std::size_t index = BuffList.size(); index > 0; index = std::min(index - 1, BuffList.size())) {
        const BuffPointer held = BuffList[index - 1];
        held->Update();
    }
}

}  // namespace fendrake::Volleron
