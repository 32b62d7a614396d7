#pragma once

#include "battle/combatants/parts/character_data.h"
#include "battle/core/time_share.h"

namespace fendrake::Volleron {

class CharacterAttack;
class CharacterBehaviour;
class CharacterBuff;
class CharacterControl;
class CharacterFx;
class CharacterHealth;
class CharacterModel;
class CharacterMove;
class CharacterProp;
class CharacterSound;
class CharacterStates;
class EnemyBase;
class EnemyData;
class TankBase;

/// How the root and the parts of one combatant reach each other.
struct CharacterLinks {
    Ref<CharacterBase> Base;
    Ref<CharacterModel> Model;
    Ref<CharacterHealth> Health;
    Ref<CharacterAttack> Attack;
    Ref<CharacterMove> Move;
    Ref<CharacterControl> Control;
    Ref<CharacterBuff> Buff;
    Ref<CharacterProp> Prop;
    Ref<CharacterFx> Fx;
    Ref<CharacterSound> Sound;
    Ref<CharacterBehaviour> Behaviour;
    Ref<CharacterStates> States;
};

/// The root of a combatant, or one of its eleven parts; all stand on one object. Combatants are pooled, so `Init`
/// resets all that belongs to one spawn.
class CharacterBase : public Component, public CharacterLinks {
public:
    /// On the root: makes this object the combatant that `data` describes.
    void InitAll(std::shared_ptr<CharacterData> data);
    virtual void Init() {}
    /// Once every part has had its Init.
    virtual void OnInited() {}

    /// The part registered under exactly that class. Failing that, the object's component of that class, added when
    /// there is none, is registered under it: on a root it is then set up with the parts at every later InitAll.
    template <class Part>
    Part& Get() {
        for (const auto& [type, part] : CompomentDic) {
            if (*type == typeid(Part)) {
                return static_cast<Part&>(*part);
            }
        }
        return *RegisterComponent<Part>();
    }
    /// On the root: for every part, then itself.
    void SetTimeScale(float timeScale);
    void ForeachComponents(const Delegate<void(CharacterBase&)>& action) const;

    /// The frame's length in this combatant's own time, which never runs backwards.
    float DeltaTime() const { return TimeShare::GlobalDeltaTime() * std::max(SelfTimeScale, 0.0f); }
    float FixedDeltaTime() const {
        return Time::FixedDelta() * TimeShare::GlobalTimeScale() * std::max(SelfTimeScale, 0.0f);
    }

    // Empty when the combatant is something else.
    Ref<EnemyData> GetEnemyData() const;
    Ref<EnemyBase> AsEnemy() const;
    Ref<TankBase> AsTank() const;

    bool IsEnemey() const;
    bool IsBoss() const;
    bool IsTank() const;
    bool IsFeatureEnemy() const;
    /// Whether the two belong to one combatant.
    bool Equals(const CharacterBase& character) const { return Health == character.Health; }

    /// Counts the spawns of this object.
    unsigned SpawnNumber() const { return Base ? Base->spawnNumber : 0; }

    std::shared_ptr<CharacterData> Data;
    float SelfTimeScale = 1;
    /// On the root: where its bullets go.
    Ref<SceneObject> GameTrans;

protected:
    /// Of a root: finds or adds its parts, by calling RegisterParts.
    virtual void RegisterAllCompoments() {}

    /// Once for the object.
    template <class... Parts>
    void RegisterParts() {
        if (IsCacheComponent) {
            return;
        }
        const std::tuple parts{RegisterComponent<Parts>()...};
        std::tie(Model, Health, Attack, Move, Control, Buff, Prop, Fx, Sound, Behaviour, States) = parts;
        IsCacheComponent = true;
    }

private:
    template <class Part>
    Ref<Part> RegisterComponent() {
        const Ref<Part> part = Owner().GetOrAddComponent<Part>();
        CompomentList.push_back(part);
        CompomentDic.emplace_back(&typeid(Part), part);
        return part;
    }

    /// By the class each was registered under, which may be a base of its own.
    std::vector<std::pair<const std::type_info*, Ref<CharacterBase>>> CompomentDic;
    /// In the order of registration; a part asked for under a second class stands here twice.
    std::vector<Ref<CharacterBase>> CompomentList;
    bool IsCacheComponent = false;
    unsigned spawnNumber = 0;
};

/// One spawn of a combatant. Unlike a Ref, it also goes empty when the object returns to its pool, and stays so when
/// the object comes back as someone else.
template <class T = CharacterBase>
class Spawned {
public:
    Spawned() = default;
    Spawned(Ref<T> combatant) : combatant(combatant), number(combatant ? combatant->SpawnNumber() : 0) {}

    explicit operator bool() const {
        return combatant && combatant->SpawnNumber() == number && combatant->Owner().IsActive();
    }
    Ref<T> Get() const { return *this ? combatant : Ref<T>(); }
    T* operator->() const { return Get().operator->(); }
    T& operator*() const { return *Get(); }

private:
    Ref<T> combatant;
    unsigned number = 0;
};

}  // namespace fendrake::Volleron
