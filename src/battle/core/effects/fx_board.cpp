/*
 * Spawns effects from the effect pool, places them and sees that they come back. The spawning
 * calls test MaySpawn first, wait out a delay in After if they take one, and then go through Take,
 * which readies the pooled instance and raises its spawn number. One-shot, moving and following
 * effects return by themselves when BlastParticle has counted out their time, while loops stay
 * until they are despawned or faded out. HeldFx compares spawn numbers to tell whether the
 * instance it remembers is still in the same use.
 */
#include "battle/core/effects/fx_board.h"

#include "app/config/test_setting.h"
#include "battle/core/battle_pools.h"
#include "battle/core/effects/blast_particle.h"
#include "engine/render/renderer.h"
#include "framework/core/runtime/behaviour_extension.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake::Volleron {

namespace {

constexpr int kPreloadSortingOffset = 10;
constexpr int kFollowSortingOffset = 10;
constexpr float kFadeOutMargin = 0.1f;

BlastParticle& ParticleOf(SceneObject& instance, int sortingOffset) {
    BlastParticle& particle = *instance.GetOrAddComponent<BlastParticle>();
    // Init acts once per instance, so the offset of the first call stays, even when that was a
    // preload.
    particle.Init({}, sortingOffset);
    return particle;
}

}  // namespace

bool FxBoard::MaySpawn(const Ref<SceneObject>& original) {
    return original && TestSetting::Ins()->EnableFx;
}

Ref<SceneObject> FxBoard::Take(Ref<SceneObject> original, SceneObject& parent, int sortingOffset) {
    const Ref<SceneObject> instance = FxPool->Spawn(original, parent);
    Zanvo::SetLayerRecursion(*instance, LayerMask::Of(parent.GetLayer()));
    // It may have been left under another parent, with that one's scale worked into its own.
    instance->SetLocalScale(original->LocalScale());
    BlastParticle& particle = ParticleOf(*instance, sortingOffset);
    // Marks a new use: a HeldFx that noted 3 finds 4 here once the instance is reused, and no
    // longer counts it as its own.
    ++particle.spawnNumber;
    particle.SortParticle();
    return instance;
}

Ref<SceneObject> FxBoard::Spawn(Ref<SceneObject> original, SceneObject& parent, Vec3 position, float rotation,
                                int sortingOffset, bool autoDespawn) {
    const Ref<SceneObject> instance = Take(original, parent, sortingOffset);
    instance->SetPosition({position.x, position.y, 0});
    instance->SetLocalEulerAngles({0, 0, rotation});
    BlastParticle& particle = *instance->GetComponent<BlastParticle>();
    // Set on each spawn, since a pooled instance keeps the value of its last use.
    particle.AutoDespawn = autoDespawn;
    particle.Play();
    return instance;
}

void FxBoard::After(float delayTime, const Action& spawn) {
    if (delayTime > 0) {
        Invoke(spawn, delayTime);
    } else {
        spawn();
    }
}

Ref<SceneObject> FxBoard::SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation, Ref<SceneObject> parent,
                                  int sortingOffset) {
    if (!MaySpawn(original)) {
        return {};
    }
    return Spawn(original, parent ? *parent : Owner(), position, rotation, sortingOffset, true);
}

void FxBoard::SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation, Ref<SceneObject> parent,
                      float delayTime, int sortingOffset) {
    // Whether effects are enabled is decided now, but the choice between parent and board is made
    // once the delay is over.
    if (MaySpawn(original)) {
        After(delayTime,
              [=, this] { Spawn(original, parent ? *parent : Owner(), position, rotation, sortingOffset, true); });
    }
}

Ref<SceneObject> FxBoard::SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation,
                                      int sortingOffset) {
    if (!MaySpawn(original)) {
        return {};
    }
    return Spawn(original, parent, parent.Position(), rotation, sortingOffset, false);
}

void FxBoard::SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation, float delayTime,
                          int sortingOffset) {
    if (MaySpawn(original)) {
        // The parent's position is read after the delay, so the loop starts where the parent is by
        // then.
        After(delayTime, {&parent, [=, this, &parent] {
                              Spawn(original, parent, parent.Position(), rotation, sortingOffset, false);
                          }});
    }
}

void FxBoard::SpawnMoveFx(Ref<SceneObject> original, Vec3 from, Vec3 to, float duration, const Curve& curve,
                          float delayTime, int sortingOffset) {
    if (!MaySpawn(original)) {
        return;
    }
    After(delayTime, [=, this] {
        const Ref<SceneObject> instance = Take(original, Owner(), sortingOffset);
        instance->SetPosition(from);
        BlastParticle& particle = *instance->GetComponent<BlastParticle>();
        particle.Move(to, duration, curve);
        // It leaves after its own playing time, not after the move's duration; OnDisable then
        // stops a move that is still on.
        particle.AutoDespawn = true;
        particle.Play();
    });
}

void FxBoard::SpawnFollowFx(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> followTarget, float duration,
                            float delayTime) {
    if (!MaySpawn(original)) {
        return;
    }
    After(delayTime, [=, this] {
        const Ref<SceneObject> instance = Take(original, Owner(), kFollowSortingOffset);
        // Placed while it is away, so that its trails do not draw the way from where it was.
        instance->SetActive(false);
        instance->SetPosition(position);
        instance->SetActive(true);
        BlastParticle& particle = *instance->GetComponent<BlastParticle>();
        particle.Follow(followTarget, duration);
        particle.AutoDespawn = true;
        particle.Play();
    });
}

// An instance that was never spawned by the board has no particle systems gathered, so its emission goes on.
void FxBoard::FadeOut(SceneObject& instance, float time) {
    BlastParticle& particle = *instance.GetOrAddComponent<BlastParticle>();
    // Moved to the board with its place in the world kept, so that it can fade where it is without
    // depending on its old parent.
    instance.SetParent(Owner(), Keep::World);
    particle.FadeOut(time);
    // Emission stops after the given time and the instance goes 0.1 seconds later, so 0.5 gives
    // 0.6.
    Zanvo::ExecuteDelay(particle, {&particle, &BlastParticle::Despawn}, time + kFadeOutMargin);
}

void FxBoard::Despawn(Ref<SceneObject> instance) {
    // With the dot this is BattlePool's own Despawn, which ignores null; the arrow would go
    // straight to the pool.
    FxPool.Despawn(instance);
}

void FxBoard::DespawnAllFxUnder(const SceneObject& holder) {
    for (const Ref<BlastParticle>& particle : holder.GetComponentsInChildren<BlastParticle>()) {
        Despawn(particle->Owner());
    }
}

void FxBoard::Preload(Ref<SceneObject> original, int count) {
    if (original) {
        // Readies the instances as they are preloaded, so that gathering and measuring need not
        // wait for the first spawn.
        FxPool->PreLoad(original, count, {},
                        [](Ref<SceneObject> instance) { ParticleOf(*instance, kPreloadSortingOffset); });
    }
}

Routine FxBoard::Preload() {
    co_await NextFrame{};
}

void HeldFx::Hold(Ref<SceneObject> effect) {
    // Holding the same effect again must not despawn it. If the old one has already been reused,
    // Get is empty and the new user's effect is left alone.
    if (Get() != effect) {
        FxBoard::Despawn(Get());
    }
    particle = effect ? effect->GetComponent<BlastParticle>() : nullptr;
    spawnNumber = particle ? particle->spawnNumber : 0;
}

// An instance that is inactive, or that has been spawned again and so has another number, no
// longer counts as held.
Ref<SceneObject> HeldFx::Get() const {
    return particle && particle->spawnNumber == spawnNumber && particle->Owner().IsActiveSelf() ? &particle->Owner()
                                                                                                : nullptr;
}

}  // namespace fendrake::Volleron
