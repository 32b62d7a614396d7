/*
 * Runs pooled particle effects and adapts them to where they are shown. Play loads an instance if
 * none is held, sorts and scales it when it lies in a UI screen, restarts it and may set a timer
 * that gives it back through Unload. The load decides whether the instance carries a
 * RealTimeParticle, which steps its systems by real time while the time scale is not 1.
 * UIParticleScaler resizes systems from their recorded starting scales by the ratio of screen
 * aspect to design aspect.
 */
#include "framework/ui/screens/particle_effects.h"

#include "engine/render/screen.h"
#include "engine/routine/time.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/runtime/behaviour_extension.h"
#include "framework/core/scene/scene_object_extension.h"
#include "framework/core/scene/transform_extension.h"
#include "framework/ui/screens/ui_controller.h"
#include "framework/ui/screens/ui_sorting.h"

namespace Zanvo {

void ParticleSpwaner::Describe(Type<ParticleSpwaner>& type) {
    type.Extends<Component>().Field("effect", &ParticleSpwaner::effect).Field("realTime", &ParticleSpwaner::realTime);
    type.Field("autoPlay", &ParticleSpwaner::autoPlay).Field("clearTrailOnAwake", &ParticleSpwaner::clearTrailOnAwake);
}

void ParticleSpwaner::OnCreate() {
    pool = &PoolManager::Ins()->Item("Effect");
}

void ParticleSpwaner::OnEnable() {
    if (autoPlay) {
        Play(true);
    }
    // Comes after Play, whose load fills the list of trails.
    if (clearTrailOnAwake) {
        ClearTrail();
    }
}

void ParticleSpwaner::Load() {
    if (instance) {
        return;
    }
    instance = pool->Spawn(effect, &Owner());
    ResetLocal(*instance);
    particles = instance->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    renderers = Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    trailRenderers = instance->GetComponentsInChildren<TrailRenderer>(Search::IncludeInactive);
    particleTime = GetParticleTime(*instance, true);
    // A pooled instance may still carry a stepper from an earlier load with realTime set, so one
    // is fetched or added first and removed again when it is not wanted.
    const Ref<RealTimeParticle> stepper = GetOrAddComponent<RealTimeParticle>(*instance);
    if (realTime) {
        stepper->Load(true);
    } else {
        DestroyNow(stepper);
    }
    instance->SetActive(false);
}

void ParticleSpwaner::Play(bool autoDespawn) {
    Load();
    if (!Owner().IsActiveSelf()) {
        Owner().SetActive(true);
    }
    if (FindComponentInParents<UIBehaviour>(*instance)) {
        UISorting::Sort(*instance);
        GetOrAddComponent<UIParticleScaler>(*instance);
    }
    instance->SetLocalPosition({});
    // Switching off first makes the components below go through their enabling again even if the
    // effect was already showing.
    instance->SetActive(false);
    instance->SetActive(true);
    // A play time of 2 returns the effect after 2.1 seconds. With a time of zero or less no timer
    // is set, and the effect stays until Unload or Stop.
    if (particleTime > 0 && autoDespawn) {
        // A replay must stop the earlier timer, which would otherwise take the effect away in the
        // middle of the new run.
        despawnRoutine.Stop();
        despawnRoutine = ExecuteDelay(*this, {this, &ParticleSpwaner::Unload}, particleTime + 0.1f);
    }
}

void ParticleSpwaner::Unload() {
    // Without its pool, as the engine shuts down, the effect goes with the spawner.
    if (instance && pool) {
        pool->Despawn(instance);
    }
    instance = {};
    // With the list empty, FadeOut does nothing until the next load.
    particles.clear();
}

void ParticleSpwaner::Stop() {
    despawnRoutine.Stop();
    Unload();
}

void ParticleSpwaner::ClearTrail() {
    for (const Ref<TrailRenderer>& trail : trailRenderers) {
        if (trail) {
            trail->Clear();
        }
    }
}

void ParticleSpwaner::FadeIn(float time) {
    Play(false);
    fadeRoutine.Stop();
    fadeRoutine = ExecuteDelay(*this, {this, [this] { SetEmission(true); }}, time);
}

void ParticleSpwaner::FadeOut(float time) {
    if (particles.empty()) {
        return;
    }
    fadeRoutine.Stop();
    fadeRoutine = ExecuteDelay(*this, {this, [this] { SetEmission(false); }}, time);
}

void ParticleSpwaner::SetEmission(bool on) {
    for (const Ref<ParticleSystem>& system : particles) {
        if (system) {
            system->emitting = on;
        }
    }
}

void UIParticleScaler::Describe(Type<UIParticleScaler>& type) {
    type.Extends<Component>().Field("designSize", &UIParticleScaler::designSize);
}

void UIParticleScaler::Load() {
    // The scales are read once: reading them again after Adapter had changed them would multiply
    // the factor in twice.
    if (scaleDatas) {
        return;
    }
    designSize = UIController::Ins()->designSize;
    scaleDatas.emplace();
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        scaleDatas->push_back({&system->Owner(), system->Owner().LocalScale()});
    }
}

void UIParticleScaler::Adapter() {
    Load();
    if (designSize.x == 0 || designSize.y == 0) {
        return;
    }
    const double designAspect = designSize.x / designSize.y;
    const double screenAspect = Screen::Size().x / Screen::Size().y;
    if (std::abs(designAspect - screenAspect) <= 0.001) {
        return;
    }
    // For a 1280 by 720 design on a 1024 by 768 screen the factor is 1.333 / 1.778 = 0.75, so a
    // system that began at scale 2 gets 1.5.
    const auto factor = static_cast<float>(screenAspect / designAspect);
    for (const ScaleData& data : *scaleDatas) {
        if (data.transform) {
            data.transform->SetLocalScale(data.beginScale * factor);
        }
    }
}

void UIParticleScaler::SetDesignSize(Vec2 size) {
    designSize = size;
    Adapter();
}

void RealTimeParticle::Describe(Type<RealTimeParticle>& type) {
    type.Extends<Component>();
}

void RealTimeParticle::Load(bool reload) {
    isRealTime = reload;
    if (reload || particles.empty()) {
        particles = GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    }
}

void RealTimeParticle::OnEnable() {
    timeAtLastFrame = Time::RealElapsed();
}

void RealTimeParticle::Update() {
    if (particles.empty() || !isRealTime) {
        return;
    }
    const float now = Time::RealElapsed();
    const float deltaTime = now - timeAtLastFrame;
    // Noted even at normal speed, so that the first step after the time scale changes covers one
    // frame and not all the time before it.
    timeAtLastFrame = now;
    if (std::abs(Time::Scale() - 1) < 1e-6f) {
        return;
    }
    for (const Ref<ParticleSystem>& system : particles) {
        if (!system) {
            return;
        }
        system->Simulate(deltaTime);
        system->Resume();
    }
}

void ParticleScaler::Describe(Type<ParticleScaler>& type) {
    type.Extends<Component>().Field("scaleVector", &ParticleScaler::scaleVector);
    type.Field("scaleValue", &ParticleScaler::scaleValue);
}

}  // namespace Zanvo
