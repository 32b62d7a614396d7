#pragma once

#include "battle/behaviours/buffs/buff_base.h"
#include "engine/core/ordered_map.h"

namespace fendrake::Volleron {

/// Holds a combatant's buffs, and decides whether an offered one is new, stacks or is refused.
class CharacterBuff : public CharacterBase {
public:
    using BuffPointer = std::shared_ptr<BuffBase>;

    void Init() override { BuffList.clear(); }

    /// The buff that was added or stacked; null when there is no asset, or it was refused.
    BuffPointer AddBuff(Ref<BuffDataSetting> setting);
    void AddBuffs(std::vector<Ref<BuffDataSetting>> settings);
    /// A kind that acts once may be gone again before this returns.
    BuffPointer AddInstance(BuffPointer buff);
    /// Null when the kind has no class.
    BuffPointer CreateBuffInstance(Ref<BuffDataSetting> setting);

    // In the order they were added.
    std::vector<BuffPointer> GetBuffs(std::string_view key) const;
    std::vector<BuffPointer> GetBuffs(BuffType type) const;
    BuffPointer GetBuff(std::string_view key) const;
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
    void RemoveAll();

    std::vector<BuffPointer> BuffList;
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

    BuffPointer First(const Test& test) const;
    std::vector<BuffPointer> All(const Test& test) const;
    void RemoveAll(const Test& test);
    BuffPointer Stack(const BuffPointer& buff, const BuffDataSetting& offered);
};

class EnemyBuff : public CharacterBuff {};
class TankBuff : public CharacterBuff {};

}  // namespace fendrake::Volleron
