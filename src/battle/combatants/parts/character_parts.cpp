/*
 * Gives every combatant its small services: movement state, props, effects, sounds, behaviour tree
 * and animation. Init resets a part for the new spawn, and OnInited starts what relies on the
 * other parts, namely the props and the behaviour tree. The effect and sound methods are thin
 * fronts to shared systems, to which they add the combatant's position, its object or its mute
 * switch.
 */
#include "battle/combatants/parts/character_parts.h"

#include "battle/combatants/parts/character_health.h"
#include "battle/core/effects/fx_board.h"
#include "engine/animation/animator.h"
#include "engine/behaviour/behaviour_tree.h"

namespace fendrake::Volleron {

void CharacterMove::MoveStart() {
    // The flag is exchanged only for the living, and listeners hear of a start only when it was
    // not already moving.
    if (Health->IsAlive() && !std::exchange(IsMoving, true)) {
        OnMoveStart();
    }
}

void CharacterMove::MoveEnd() {
    // No check for life here, so a combatant that died on the move can still be stopped.
    if (std::exchange(IsMoving, false)) {
        OnMoveEnd();
    }
}

void CharacterMove::Update() {
    if (Active && IsMoving) {
        ProcessMove(DeltaTime());
    }
}

void CharacterProp::Init() {
    CarryProps = Data->Props;
    EquipProps.clear();
}

void CharacterProp::EnableProp() {
    // Ends because each call takes the prop out of CarryProps; the last one goes first.
    while (!CarryProps.empty()) {
        EnableProp(CarryProps.back());
    }
}

// Taken by value, since the caller passes an element of the very list it is erased from. A prop
// that is not carried is ignored, so none is enabled twice.
void CharacterProp::EnableProp(std::shared_ptr<PropBase> prop) {
    if (std::erase(CarryProps, prop) > 0) {
        prop->Enable(Base);
        EquipProps.push_back(std::move(prop));
    }
}

void CharacterProp::DisableProp() {
    while (!EquipProps.empty()) {
        DisableProp(EquipProps.back());
    }
}

// The mirror of EnableProp: the prop returns to CarryProps and can be enabled again.
void CharacterProp::DisableProp(std::shared_ptr<PropBase> prop) {
    if (std::erase(EquipProps, prop) > 0) {
        prop->Disable();
        CarryProps.push_back(std::move(prop));
    }
}

void CharacterProp::Update() {
    for (const auto& prop : EquipProps) {
        prop->Update();
    }
}

void CharacterFx::SpawnFx(Ref<SceneObject> original, float rotation, float delayTime, int sortingOffset) const {
    // The empty holder leaves the effect where it was spawned.
    FxBoard::Ins()->SpawnFx(original, Owner().Position(), rotation, {}, delayTime, sortingOffset);
}

void CharacterFx::SpawnFx(Ref<SceneObject> original, SceneObject& holder, float rotation, float delayTime,
                          int sortingOffset) {
    FxBoard::Ins()->SpawnFx(original, holder.Position(), rotation, holder, delayTime, sortingOffset);
}

Ref<SceneObject> CharacterFx::SpawnLoopFx(Ref<SceneObject> original, float rotation) const {
    // Held by the combatant's own object, so the loop moves with it and DespawnAllFx reaches it.
    return FxBoard::Ins()->SpawnLoopFx(original, Owner(), rotation);
}

void CharacterFx::SpawnLoopFx(Ref<SceneObject> original, float rotation, float delayTime, int sortingOffset) const {
    FxBoard::Ins()->SpawnLoopFx(original, Owner(), rotation, delayTime, sortingOffset);
}

void CharacterFx::SpawnMoveFx(Ref<SceneObject> original, Vec3 to, float duration, const Curve& curve,
                              float delayTime) const {
    FxBoard::Ins()->SpawnMoveFx(original, Owner().Position(), to, duration, curve, delayTime);
}

void CharacterFx::DespawnAllFx() const {
    FxBoard::DespawnAllFxUnder(Owner());
}

void CharacterSound::PlayOneShot(Ref<AudioClip> audioClip, float volume) const {
    if (EnableSound && audioClip) {
        AudioManager::PlayClip(audioClip, volume);
    }
}

void CharacterSound::PlayOneShot(AudioManager::Clip clipType) const {
    if (EnableSound) {
        AudioManager::PlayClip(clipType);
    }
}

void CharacterBehaviour::Describe(Type<CharacterBehaviour>& type) {
    type.Extends<CharacterBase>().Field("BehaviorAsset", &CharacterBehaviour::BehaviorAsset);
}

// Waits until every part has had its Init, so the tree's first steps find links and data in place.
void CharacterBehaviour::OnInited() {
    if (BehaviorAsset) {
        Owner().GetOrAddComponent<BehaviourTree>()->Restart(BehaviorAsset);
    }
}

void CharacterStates::Describe(Type<CharacterStates>& type) {
    type.Extends<CharacterBase>().Field("DefaultController", &CharacterStates::DefaultController);
}

void CharacterStates::Init() {
    Animator = Owner().GetOrAddComponent<engine::Animator>();
    // Undoes any controller switched to during an earlier spawn.
    SwitchController(DefaultController);
}

void CharacterStates::Play(std::string_view stateName) const {
    Animator->Play(stateName);
}

void CharacterStates::SwitchController(Ref<AnimationSet> controller) const {
    Animator->SetController(controller);
}

void CharacterStates::SwitchController(std::string_view controllerName) const {
    SwitchController(Resources::Load<AnimationSet>(controllerName));
}

}  // namespace fendrake::Volleron
