#pragma once

#include "app/app.h"
#include "engine/animation/curve.h"
#include "framework/core/runtime/scene_singleton.h"

namespace fendrake::Volleron {

class BlastParticle;

/// Spawns the battle's effects from their pool. Nothing comes of a missing template, or while effects are switched
/// off. Rotations are degrees, and delays seconds of scaled time.
class FxBoard : public Zanvo::SceneSingleton<FxBoard> {
public:
    /// An effect that plays once, under the board or under `parent`.
    Ref<SceneObject> SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation = 0,
                             Ref<SceneObject> parent = {});
    void SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation, Ref<SceneObject> parent, float delayTime);
    /// An effect that stays on `parent` until it is despawned.
    Ref<SceneObject> SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation = 0);
    void SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation, float delayTime);
    void SpawnMoveFx(Ref<SceneObject> original, Vec3 from, Vec3 to, float duration, const Curve& curve,
                     float delayTime = 0);
    void SpawnFollowFx(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> followTarget, float duration,
                       float delayTime = 0);

    /// Stops the effect's emission after `time`, and takes it back a moment later.
    void FadeOut(SceneObject& instance, float time);
    static void Despawn(Ref<SceneObject> instance);
    /// Takes back every effect on and below the object.
    static void DespawnAllFxUnder(const SceneObject& holder);
    void DespawnAllFx() { DespawnAllFxUnder(Owner()); }
    static void Preload(Ref<SceneObject> original, int count);

private:
    Ref<SceneObject> Spawn(Ref<SceneObject> original, SceneObject& parent, Vec3 position, float rotation,
                           bool autoDespawn);
    void After(float delayTime, const Action& spawn);
};

/// Holds a looping effect, and can give back only the one it was handed: once that has gone back to its pool by other
/// means, it may be somebody else's.
class HeldFx {
public:
    /// Gives back the one held before.
    void Hold(Ref<SceneObject> effect);
    void Release() { Hold({}); }
    /// Empty unless it is still the effect that was handed over.
    Ref<SceneObject> Get() const;

private:
    Ref<BlastParticle> particle;
    unsigned spawnNumber = 0;
};

}  // namespace fendrake::Volleron
