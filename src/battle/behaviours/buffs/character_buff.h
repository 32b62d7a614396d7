#pragma once

#include "battle/behaviours/buffs/buff_base.h"
#include "engine/core/ordered_map.h"

namespace fendrake::Volleron {

/// Holds a combatant's buffs, and decides whether an offered one is new, stacks or is refused. Its searches go key by
/// key, in the order the keys were first asked about, and through each key's buffs in the order they came.
class CharacterBuff : public CharacterBase {
public:
    using BuffPointer = std::shared_ptr<BuffBase>;

    void Init() override;

    /// The buff that was added or stacked; null when there is no asset, or it was refused.
    BuffPointer AddBuff(Ref<BuffDataSetting> setting);
    void AddBuffs(std::vector<Ref<BuffDataSetting>> settings);
    /// A kind that acts once may be gone again before this returns.
    BuffPointer AddInstance(BuffPointer buff);
    /// Null when the kind has no class.
    BuffPointer CreateBuffInstance(Ref<BuffDataSetting> setting);

    /// The key's own list, which it makes for a key not asked about before.
    const std::vector<BuffPointer>& GetBuffs(std::string_view key);
    std::vector<BuffPointer> GetBuffs(BuffType type) const;
    BuffPointer GetBuff(std::string_view key);
    BuffPointer GetBuff(BuffType type) const;
    template <class T>
    std::shared_ptr<T> GetBuff() const {
        return std::static_pointer_cast<T>(First([](const BuffBase& buff) { return dynamic_cast<const T*>(&buff); }));
    }

    void RemoveBuff(const BuffBase& buff);
    /// The newest of that key.
    void RemoveBuff(std::string_view key);
    void RemoveBuff(BuffType type);
    void RemoveBuff(BuffGroup group);
    /// The newest first.
    void RemoveAll();

    /// In the order they came.
    std::vector<BuffPointer> BuffList;
    /// The buffs of each key. A key stays, with an empty list or not, until the next spawn.
    OrderedMap<std::string, std::vector<BuffPointer>> BuffDic;
    /// How often each kind has been offered to this object, over all its spawns.
    OrderedMap<BuffType, int> EndlessBuffs;
    /// Also when one is stacked.
    Multicast<BuffBase&> OnBuffAdded;
    /// Also when one loses a stack and stays.
    Multicast<BuffBase&> OnBuffRemoved;

private:
    using Test = Delegate<bool(const BuffBase&)>;

    void Update() override;
    void OnDisable() override { RemoveAll(); }

    std::vector<BuffPointer>& KeyList(std::string_view key);
    BuffPointer First(const Test& test) const;
    std::vector<BuffPointer> All(const Test& test) const;
    /// Each key's list from its end, key by key.
    void RemoveAll(const Test& test);
    /// Takes a listed buff off the lists, and says so.
    void Unlist(const BuffPointer& buff);
    BuffPointer Stack(const BuffPointer& buff, const BuffDataSetting& offered);
};

class EnemyBuff : public CharacterBuff {};
class TankBuff : public CharacterBuff {};

}  // namespace fendrake::Volleron
