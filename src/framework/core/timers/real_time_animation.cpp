/*
 * Drives an animator by hand from the real clock: Play starts the clip and notes the time, and
 * LateUpdate then samples the pose each frame until the clip's length is reached.
 */
#include "framework/core/timers/real_time_animation.h"

#include "engine/routine/time.h"
#include "framework/core/scene/scene_object_extension.h"

namespace Zanvo {

void RealTimeAnimation::Describe(Type<RealTimeAnimation>& type) {
    type.Extends<Component>().Action("Play", &RealTimeAnimation::Play);
}

void RealTimeAnimation::OnCreate() {
    animation = GetOrAddComponent<Animator>(Owner());
}

void RealTimeAnimation::Play() {
    progressTime = 0;
    // Taken afresh, so that real time spent before this start isn't added by the first LateUpdate.
    lastFrameTime = Time::RealElapsed();
    // Tested before the controller and its initial clip are dereferenced below.
    isPlaying = animation && HasAnimation(Owner());
    if (isPlaying) {
        animation->Play(animation->Controller()->InitialClip()->name);
    }
}

void RealTimeAnimation::LateUpdate() {
    if (!isPlaying) {
        return;
    }
    const float now = Time::RealElapsed();
    progressTime += (now - lastFrameTime) * animation->speed;
    lastFrameTime = now;
    // Clamped so that the last pose is the clip's end: at 0.95 of a 1 second clip, a step of 0.1
    // samples 1 and then ends the playing.
    animation->Sample(std::min(progressTime, animation->CurrentLength()));
    isPlaying = progressTime < animation->CurrentLength();
}

}  // namespace Zanvo
