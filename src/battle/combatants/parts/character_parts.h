#pragma once

#include "app/audio/audio_manager.h"
#include "battle/combatants/parts/character_base.h"

namespace engine {
class AnimationSet;
class Animator;
class BehaviourAsset;
struct Curve;
}  // namespace engine

// The small parts that every combatant has.
namespace fendrake::Volleron {

class CharacterMove : public CharacterBase {
public:
    /// The dead do not start.
    void MoveStart();
    void MoveEnd();
    void Update() override;

    /// It moves while both are set.
    bool Active = false;
    bool IsMoving = false;
    Vec3 MoveTarget{};
    Vec3 Velocity{};
    Multicast<> OnMoveStart;
    Multicast<> OnMoveEnd;

protected:
    virtual void ProcessMove(float /*deltaTime*/) {}
};

class CharacterControl : public CharacterBase {};

/// Switches on the props that the combatant's data carries.
class CharacterProp : public CharacterBase {
public:
    void Init() override;
    void OnInited() override { EnableProp(); }

    void EnableProp();
    void EnableProp(std::shared_ptr<PropBase> prop);
    void DisableProp();
    void DisableProp(std::shared_ptr<PropBase> prop);

    std::vector<std::shared_ptr<PropBase>> CarryProps;
    std::vector<std::shared_ptr<PropBase>> EquipProps;

private:
    void Update() override;
};

/// Plays effects at or on the combatant, and gives back those still on it when it goes.
class CharacterFx : public CharacterBase {
public:
    /// Where the combatant stands; it does not follow.
    void SpawnFx(Ref<SceneObject> original, float rotation = 0, float delayTime = 0, int sortingOffset = 0) const;
    /// As a child of `holder`.
    static void SpawnFx(Ref<SceneObject> original, SceneObject& holder, float rotation = 0, float delayTime = 0,
                        int sortingOffset = 0);
    Ref<SceneObject> SpawnLoopFx(Ref<SceneObject> original, float rotation = 0) const;
    void SpawnLoopFx(Ref<SceneObject> original, float rotation, float delayTime, int sortingOffset = 0) const;
    void SpawnMoveFx(Ref<SceneObject> original, Vec3 to, float duration, const Curve& curve, float delayTime = 0) const;
    void DespawnAllFx() const;

private:
    void OnDisable() override { DespawnAllFx(); }
};

class CharacterSound : public CharacterBase {
public:
    void Init() override { EnableSound = true; }

    void PlayOneShot(Ref<AudioClip> audioClip, float volume = 1) const;
    void PlayOneShot(AudioManager::Clip clipType) const;

    bool EnableSound = false;
};

/// Runs the combatant's behaviour tree afresh at each spawn.
class CharacterBehaviour : public CharacterBase {
public:
    static void Describe(Type<CharacterBehaviour>& type);

    void OnInited() override;

    Ref<BehaviourAsset> BehaviorAsset;
};

NAMED_ENUM(CharacterStateType, Idle, Move, Spawn, Angry);

/// Plays the combatant's animations.
class CharacterStates : public CharacterBase {
public:
    static void Describe(Type<CharacterStates>& type);

    void Init() override;
    void Play(std::string_view stateName) const;
    void Play(CharacterStateType state) const { Play(EnumName(state)); }
    void SwitchController(Ref<AnimationSet> controller) const;
    void SwitchController(std::string_view controllerName) const;

    Ref<engine::Animator> Animator;
    Ref<AnimationSet> DefaultController;
};

}  // namespace fendrake::Volleron
