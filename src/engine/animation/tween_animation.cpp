/*
 * Turns fields read from a template into a single tween, built at the first play and reused by
 * later calls while it stays active.
 */
#include "engine/animation/tween_animation.h"

#include "engine/scene/scene_object.h"

namespace engine {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    using Self = TweenAnimation;
    type.Extends<Component>().Field("channel", &Self::channel).Field("from", &Self::from).Field("to", &Self::to);
    type.Field("relative", &Self::relative).Field("punch", &Self::punch).Field("duration", &Self::duration);
    type.Field("delay", &Self::delay).Field("ease", &Self::ease).Field("loops", &Self::loops);
    type.Field("yoyo", &Self::yoyo).Field("realTime", &Self::realTime).Field("autoPlay", &Self::autoPlay);
    type.Field("onComplete", &Self::onComplete);
    type.Action("Restart", &Self::Restart).Action("Rewind", &Self::Rewind);
    type.Action("PlayForward", &Self::PlayForward).Action("PlayBackwards", &Self::PlayBackwards);
}

void TweenAnimation::OnEnable() {
    if (autoPlay) {
        Restart();
    }
}

void TweenAnimation::OnDisable() {
    if (autoPlay) {
        // An endless tween ignores Complete, so it is rewound instead; a finite one jumps to its
        // end and runs its callbacks.
        loops == Tweener::kForever ? Rewind() : Complete();
    }
}

const Tweener& TweenAnimation::Prepared() {
    // While the tween is active, later changes to the fields do not reach it.
    if (tween.IsActive()) {
        return tween;
    }
    if (punch > 0) {
        tween = Animate::Punch(Owner(), channel, to.numbers, duration, punch);
    } else {
        const Vec4 current = ReadChannel(Owner(), channel);
        const Vec4 origin = relative ? current : Vec4{};
        // With relative set, a current value of 2, from 1 and to 3, the tween runs from 3 to 5.
        const Vec4 start = from ? origin + from->numbers : current;
        tween = Animate::FromTo(Owner(), channel, start, origin + to.numbers, duration).SetEase(ease);
    }
    // Keep lets it be played again after completing, and Pause leaves the start to the caller.
    tween.SetDelay(delay).SetLoops(loops, yoyo).InRealTime(realTime).Keep().Pause();
    return tween.OnComplete({this, [this] { onComplete(); }});
}

}  // namespace engine
