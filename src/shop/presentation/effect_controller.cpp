/*
 * Runs the life of one pooled effect. Being enabled sorts it and may start it, Play starts the
 * particles and the countdown, and the countdown ends in DeSpawn, which returns the object to its
 * pool.
 */
#include "shop/presentation/effect_controller.h"

#include "app/scene/pool_spawn_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "framework/core/scene/scene_object_extension.h"

namespace fendrake {

void EffectController::Describe(Type<EffectController>& type) {
    type.Extends<Component>().Field("Duration", &EffectController::Duration);
    type.Field("sortingLayer", &EffectController::sortingLayer).Field("sortingOrder", &EffectController::sortingOrder);
    type.Field("isAutoPlay", &EffectController::isAutoPlay).Action("Play", &EffectController::Play);
}

void EffectController::OnEnable() {
    SortOrder();
    if (isAutoPlay) {
        Play();
    }
}

void EffectController::Play() {
    // A replay gets its full time: with a Duration of 1, a second Play after 0.6 seconds ends at
    // 1.6, not at 1.
    CancelInvoke();
    if (Duration > 0) {
        Invoke({this, &EffectController::DeSpawn}, Duration);
    }
    for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particles->Play();
    }
}

void EffectController::DeSpawn() {
    // The callback is taken out before it runs, so it fires once and does not stay behind for the
    // next user of the pooled object.
    std::exchange(OnFinish, {})();
    PoolSpawnManager::Instance().DeSpawn(Owner());
}

void EffectController::SortOrder() {
    for (const Ref<ui::Canvas>& canvas : Owner().GetComponentsInParent<ui::Canvas>(Search::IncludeInactive)) {
        // A canvas on this very object is passed over. The first other one that sorts itself
        // decides: with its order at 10 and sortingOrder at 1, the renderers get 11.
        if (canvas->SortsItself() && &canvas->Owner() != &Owner()) {
            Zanvo::SceneObjectExtension::SetLyaerRecursion(Owner(), canvas->Owner().GetLayer());
            return SetLayer(canvas->sortingLayer, canvas->sortingOrder + sortingOrder);
        }
    }
    SetLayer(sortingLayer, sortingOrder);
}

void EffectController::SetLayer(int layer, int order) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->sortingLayer = layer;
        renderer->sortingOrder = order;
    }
}

}  // namespace fendrake
