#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"

namespace fendrake {

class Actor;

/// Fills up until the next free box comes.
class BoxTimeSlider : public GameBehaviour {
public:
    static void Describe(Type<BoxTimeSlider>& type);

    /// A tapped customer sends a spark that brings the box nearer.
    void AddBoxSpeed(const Actor& actor);

private:
    void OnCreate() override;
    void Update() override;
    void UpdateFullState();
    void OnSparkArrived(Ref<SceneObject> spark);
    void PlayAnim();

    Ref<ui::Slider> slider;
    /// Shown while the table has no room for a box.
    Ref<SceneObject> fullImage;
    Ref<TweenAnimation> do_animation;
    Ref<ParticleSystem> m_effect;
    bool isfull = false;
};

}  // namespace fendrake
