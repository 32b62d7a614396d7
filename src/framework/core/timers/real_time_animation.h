#pragma once

#include "engine/animation/animator.h"
#include "framework/framework.h"

namespace Zanvo {

/// Plays its animator's initial clip once, in real time, whenever it is enabled.
class RealTimeAnimation : public Component {
public:
    static void Describe(Type<RealTimeAnimation>& type);

    Ref<Animator> Animation() const { return animation; }
    bool IsPlaying() const { return isPlaying; }
    void Play();

private:
    void OnCreate() override;
    void OnEnable() override { Play(); }
    /// Late, so that this pose replaces the one that the animator took from scaled time.
    void LateUpdate() override;

    Ref<Animator> animation;
    float lastFrameTime = 0;
    float progressTime = 0;
    bool isPlaying = false;
};

}  // namespace Zanvo
