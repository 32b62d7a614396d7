/*
 * Runs one effect instance through its pooled life. Init gathers the renderers and particle
 * systems once and measures how long they play; Play then starts a count up to that time, after
 * which an instance with AutoDespawn set goes back through FxBoard. Disabling clears the trails
 * and stops a running move, so that the next use does not inherit them.
 */
#include "battle/core/effects/blast_particle.h"

#include "battle/core/effects/fx_board.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/routine/time.h"
#include "framework/core/runtime/behaviour_extension.h"
#include "framework/core/scene/scene_object_extension.h"
#include "framework/ui/tween/tween.h"

namespace fendrake::Volleron {

void BlastParticle::Init(Ref<Renderer> canvas, int sortingOrder) {
    // A pooled instance comes through here again when it is reused; the canvas and order of the
    // first call stay.
    if (IsInited) {
        return;
    }
    Particles = GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    Renderers = GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    TrailRenderers = GetComponentsInChildren<TrailRenderer>(Search::IncludeInactive);
    Canvas = canvas;
    OrderInUIBehaviour = sortingOrder;
    Time = Zanvo::GetParticleTime(Owner());
    TrailRendererTime = Zanvo::GetTraiRendererTime(Owner());
    SortParticle();
    IsPlaying = false;
    IsInited = true;
}

void BlastParticle::SortParticle() {
    if (!Canvas) {
        return;
    }
    for (const Ref<Renderer>& renderer : Renderers) {
        renderer->sortingLayer = Canvas->sortingLayer;
        renderer->sortingOrder = Canvas->sortingOrder + OrderInUIBehaviour;
    }
}

void BlastParticle::Play() {
    Timer = 0;
    IsPlaying = true;
}

void BlastParticle::Update() {
    if (!IsPlaying) {
        return;
    }
    // Qualified because the member Time hides the engine's class of that name.
    Timer += engine::Time::Delta();
    if (Timer >= Time) {
        IsPlaying = false;
        if (AutoDespawn) {
            Despawn();
        }
    }
}

void BlastParticle::Despawn() {
    FxBoard::Despawn(Owner());
}

void BlastParticle::OnDisable() {
    ClearTrail();
    // A tween left running would go on moving the instance after it is back in the pool.
    if (const Zanvo::TweenHandle<> move = std::exchange(TweenMove, {})) {
        move->Stop();
    }
}

void BlastParticle::ClearTrail() {
    for (const Ref<TrailRenderer>& trail : TrailRenderers) {
        trail->Clear();
    }
}

// Also true when there are no trails.
bool BlastParticle::IsTraiRendererEnd() const {
    return std::ranges::all_of(TrailRenderers, [](const auto& trail) { return trail->points.empty(); });
}

void BlastParticle::Move(Vec3 to, float duration, const Curve& curve) {
    TweenMove = Zanvo::Tween::Position(Owner(), Vec3(to.x, to.y, 0), duration, true, curve);
}

Routine BlastParticle::Chase(Ref<SceneObject> target, float duration) {
    Vec3 lastStep{};
    for (float timer = 0; timer < duration;) {
        if (target) {
            const Vec3 from = Owner().Position();
            // The fraction caps the step of one frame: with a duration of 2 it is 0 at the start,
            // 0.25 after half a second and 0.75 after one and a half.
            lastStep = MoveTowards(from, target->Position(), timer / duration) - from;
            Owner().Translate(lastStep);
            timer += engine::Time::Delta();
        } else {
            // Drifts on as it went, until its time is up.
            Owner().Translate(lastStep * engine::Time::Delta());
            Log::Debug("NULL");
        }
        co_await NextFrame{};
    }
    co_await NextFrame{};
}

void BlastParticle::SwitchEmission(bool emitting, float delay) {
    // Drops a switch that is still waiting, or an earlier FadeOut could turn the emission off
    // after a later FadeIn.
    fade.Stop();
    const auto switchAll = [this, emitting] {
        for (const Ref<ParticleSystem>& system : Particles) {
            system->emitting = emitting;
        }
    };
    fade = Zanvo::ExecuteDelay(*this, switchAll, delay);
}

}  // namespace fendrake::Volleron
