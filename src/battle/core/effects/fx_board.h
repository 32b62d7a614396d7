#pragma once

#include "app/app.h"
#include "engine/animation/curve.h"
#include "framework/core/runtime/scene_singleton.h"

namespace fendrake::Volleron {

class BlastParticle;

/// Spawns the battle's effects from their pool. Nothing comes of a missing template, or while effects are switched
/// off when the spawn is asked for. Rotations are degrees, and delays seconds of scaled time. An effect is drawn
/// `sortingOffset` above a canvas it is given; the offset of its first spawn stays with it.
class FxBoard : public Zanvo::SceneSingleton<FxBoard> {
public:
    /// An effect that plays once, under the board or under `parent`, on the plane z = 0.
    Ref<SceneObject> SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation = 0, Ref<SceneObject> parent = {},
                             int sortingOffset = 0);
    void SpawnFx(Ref<SceneObject> original, Vec3 position, float rotation, Ref<SceneObject> parent, float delayTime,
                 int sortingOffset);
    /// An effect that stays on `parent` until it is despawned.
    Ref<SceneObject> SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation = 0,
                                 int sortingOffset = 0);
    void SpawnLoopFx(Ref<SceneObject> original, SceneObject& parent, float rotation, float delayTime,
                     int sortingOffset);
    /// Sets out from `from`, at its depth.
    void SpawnMoveFx(Ref<SceneObject> original, Vec3 from, Vec3 to, float duration, const Curve& curve,
                     float delayTime = 0, int sortingOffset = 0);
    /// Sets out from `position`, at its depth, and is always drawn 10 above a canvas.
    void SpawnFollowFx(Ref<SceneObject> original, Vec3 position, Ref<SceneObject> followTarget, float duration,
                       float delayTime = 0);

    /// Stops the effect's emission after `time`, and takes it back a moment later.
    void FadeOut(SceneObject& instance, float time);
    static void Despawn(Ref<SceneObject> instance);
    /// Takes back every effect on and below the object.
    static void DespawnAllFxUnder(const SceneObject& holder);
    void DespawnAllFx() { DespawnAllFxUnder(Owner()); }
    static void Preload(Ref<SceneObject> original, int count);
    /// Waits a frame. Nothing needs it to, since the battlefield fills the pool itself.
    Routine Preload();

private:
    /// Whether a spawn of that template may go ahead.
    static bool MaySpawn(const Ref<SceneObject>& original);
    /// Takes an instance from the pool and readies it, without playing it.
    Ref<SceneObject> Take(Ref<SceneObject> original, SceneObject& parent, int sortingOffset);
    Ref<SceneObject> Spawn(Ref<SceneObject> original, SceneObject& parent, Vec3 position, float rotation,
                           int sortingOffset, bool autoDespawn);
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
