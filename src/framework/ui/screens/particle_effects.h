#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/routine/routine.h"
#include "framework/core/pool/pool.h"
#include "framework/framework.h"

namespace Zanvo {

/// Shows a particle effect under its object, taken from the pool "Effect", sorted above the screen it lies in and
/// given back once it has played out or the spawner is switched off.
class ParticleSpwaner : public Component {
public:
    static void Describe(Type<ParticleSpwaner>& type);

    /// Takes the effect from the pool, if the spawner holds none, and starts it afresh.
    void Play(bool autoDespawn);
    /// Takes the effect from the pool, hidden.
    void Load();
    /// Gives the effect back.
    void Unload();
    void Stop();
    void ClearTrail();
    /// Plays the effect, and after `time` seconds switches its emission on.
    void FadeIn(float time);
    /// After `time` seconds switches the emission off.
    void FadeOut(float time);

    Ref<SceneObject> Instance() const { return instance; }
    /// The effect's play time, as SceneObjectExtension::GetParticleTime gives it.
    float ParticleTime() const { return particleTime; }
    /// Those on the spawner's object and below it, the effect's among them, as they stood at the last load.
    const std::vector<Ref<Renderer>>& Renderers() const { return renderers; }

    Ref<SceneObject> effect;
    /// Keeps the effect moving while the game's time stands still.
    bool realTime = false;
    bool autoPlay = false;
    bool clearTrailOnAwake = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Unload(); }

    void SetEmission(bool on);

    Ref<Pool> pool;
    Ref<SceneObject> instance;
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<TrailRenderer>> trailRenderers;
    float particleTime = -1;
    RoutineHandle fadeRoutine;
    RoutineHandle despawnRoutine;
};

/// Scales the particle systems of an effect in a screen with the screen's shape, where that differs from the shape
/// the screens were laid out for.
class UIParticleScaler : public Component {
public:
    static void Describe(Type<UIParticleScaler>& type);

    /// Records the systems and their scales, once; the design size is the UIController's.
    void Load();
    void Adapter();
    void SetDesignSize(Vec2 size);
    void SetDesignSize(float width, float height) { SetDesignSize({width, height}); }

    Vec2 designSize{1280, 720};

private:
    struct ScaleData {
        Ref<SceneObject> transform;
        Vec3 beginScale{1, 1, 1};
    };

    void OnCreate() override { Load(); }
    void OnEnable() override { Adapter(); }

    std::optional<std::vector<ScaleData>> scaleDatas;
};

/// Moves the particle systems on and below its object in real time while the game's time scale is not 1.
class RealTimeParticle : public Component {
public:
    static void Describe(Type<RealTimeParticle>& type);

    /// Looks for the systems again when `reload` is set or it holds none. It runs only after a load with `reload`.
    void Load(bool reload);

private:
    void OnCreate() override { Load(true); }
    void OnEnable() override;
    void Update() override;

    std::vector<Ref<ParticleSystem>> particles;
    /// Real time since start-up, when the last step was measured.
    float timeAtLastFrame = 0;
    bool isRealTime = false;
};

/// Two values that an effect's author keeps with it.
class ParticleScaler : public Component {
public:
    static void Describe(Type<ParticleScaler>& type);

    Vec3 scaleVector{};
    float scaleValue = 0;
};

}  // namespace Zanvo
