#pragma once

#include "app/app.h"
#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/tween/tween_handle.h"

namespace engine {
class ParticleSystem;
class Renderer;
class TrailRenderer;
}  // namespace engine

namespace fendrake::Volleron {

/// Times, moves and fades one pooled effect, and returns it to its pool when it has played.
class BlastParticle : public Component {
public:
    /// Measures the effect, once. With a canvas, it is drawn `sortingOrder` above that.
    void Init(Ref<Renderer> canvas, int sortingOrder);
    void SortParticle();
    void Play();
    void Despawn();
    void ClearTrail();
    bool IsTraiRendererEnd() const;

    void Move(Vec3 to, float duration, const Curve& curve);
    /// Sets out slowly and chases the target ever faster.
    void Follow(Ref<SceneObject> followTarget, float duration) { StartRoutine(Chase(followTarget, duration)); }
    void FadeIn(float time) { SwitchEmission(true, time); }
    void FadeOut(float time) { SwitchEmission(false, time); }
    /// How far above its canvas it is drawn.
    int SortingOffset() const { return OrderInUIBehaviour; }

    bool AutoDespawn = false;
    /// Counts the times that it has been spawned.
    unsigned spawnNumber = 0;
    /// How long it plays; -1 when it only loops.
    float Time = 0;
    float TrailRendererTime = 0;

private:
    void OnEnable() override { ClearTrail(); }
    void OnDisable() override;
    void Update() override;

    Routine Chase(Ref<SceneObject> target, float duration);
    void SwitchEmission(bool emitting, float delay);

    Ref<Renderer> Canvas;
    int OrderInUIBehaviour = 0;
    std::vector<Ref<ParticleSystem>> Particles;
    std::vector<Ref<Renderer>> Renderers;
    std::vector<Ref<TrailRenderer>> TrailRenderers;
    Zanvo::TweenHandle<> TweenMove;
    RoutineHandle fade;
    float Timer = 0;
    bool IsPlaying = false;
    bool IsInited = false;
};

}  // namespace fendrake::Volleron
