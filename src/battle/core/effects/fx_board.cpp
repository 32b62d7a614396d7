#include "battle/core/effects/fx_board.h"

#include "app/config/test_setting.h"
#include "battle/core/battle_pools.h"
#include "battle/core/effects/blast_particle.h"
#include "engine/render/renderer.h"
#include "framework/core/runtime/behaviour_extension.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake::Volleron {

namespace {

constexpr int kSortingOffset = 10;
constexpr float kFadeOutMargin = 0.1f;

BlastParticle& ParticleOf(SceneObject& instance) {
    BlastParticle& particle = *instance.GetOrAddComponent<BlastParticle>();
    particle.Init({}, kSortingOffset);
    return particle;
}

}  // namespace

Ref<SceneObject> FxBoard::Spawn(Ref<SceneObject> original, SceneObject& parent, Vec3 position, float rotation,
                                bool autoDespawn) {
    if (!original || !TestSetting::Ins()->EnableFx) {
        return {};
    }
    const Ref<SceneObject> instance = FxPool->Spawn(original, parent);
    Zanvo::SetLayerRecursion(*instance, LayerMask::Of(parent.GetLayer()));
    // It may have been left under another parent, with that one's scale worked into its own.
    instance->SetLocalScale(original->LocalScale());
    instance->SetPosition({position.x, position.y, 0});
    instance->SetLocalEulerAngles({0, 0, rotation});
    BlastParticle& particle = ParticleOf(*instance);
    ++particle.spawnNumber;
    particle.AutoDespawn = autoDespawn;
    particle.Play();
    return instance;
}

void FxBoard::After(float delayTime, const Action& spawn) {
    delayTime > 0 ? Invoke(spawn, delayTime) : spawn();
}

Ref<SceneObject> FxBoard::SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation, Ref<SceneObject> parent) {
    return Spawn(original, parent ? *parent : Owner(), position, rotation, true);
}

void FxBoard::SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation, Ref<SceneObject> parent,
                      float delayTime) {
    After(delayTime, [=, this] { SpawnFx(original, position, rotation, parent); });
}

Ref<SceneObject> FxBoard::SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation) {
    return Spawn(original, parent, parent.Position(), rotation, false);
}

void FxBoard::SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation, float delayTime) {
    After(delayTime, {&parent, [=, this, &parent] { SpawnLoopFx(original, parent, rotation); }});
}

void FxBoard::SpawnMoveFx(Ref<SceneObject> original, Vec3 from, Vec3 to, float duration, const Curve& curve,
                          float delayTime) {
    After(delayTime, [=, this] {
        if (const Ref<SceneObject> instance = SpawnFx(original, from)) {
            ParticleOf(*instance).Move(to, duration, curve);
        }
    });
}

void FxBoard::SpawnFollowFx(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> followTarget, float duration,
                            float delayTime) {
    After(delayTime, [=, this] {
        if (const Ref<SceneObject> instance = SpawnFx(original, position)) {
            ParticleOf(*instance).Follow(followTarget, duration);
        }
    });
}

void FxBoard::FadeOut(SceneObject& instance, float time) {
    instance.SetParent(Owner(), Keep::World);
    BlastParticle& particle = ParticleOf(instance);
    particle.FadeOut(time);
    Zanvo::ExecuteDelay(particle, {&particle, &BlastParticle::Despawn}, time + kFadeOutMargin);
}

void FxBoard::Despawn(Ref<SceneObject> instance) {
    FxPool.Despawn(instance);
}

void FxBoard::DespawnAllFxUnder(const SceneObject& holder) {
    for (const Ref<BlastParticle>& particle : holder.GetComponentsInChildren<BlastParticle>()) {
        Despawn(particle->Owner());
    }
}

void FxBoard::Preload(Ref<SceneObject> original, int count) {
    if (original) {
        FxPool->PreLoad(original, count, {}, [](Ref<SceneObject> instance) { ParticleOf(*instance); });
    }
}

void HeldFx::Hold(Ref<SceneObject> effect) {
    if (Get() != effect) {
        FxBoard::Despawn(Get());
    }
    particle = effect ? effect->GetComponent<BlastParticle>() : nullptr;
    spawnNumber = particle ? particle->spawnNumber : 0;
}

Ref<SceneObject> HeldFx::Get() const {
    return particle && particle->spawnNumber == spawnNumber && particle->Owner().IsActiveSelf() ? &particle->Owner()
                                                                                                : nullptr;
}

}  // namespace fendrake::Volleron
