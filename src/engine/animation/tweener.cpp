/*
 * Implements tween handles as thin views of a shared Timeline. Setters and controls go through
 * Apply, which does nothing on an empty or ended handle, while TweenPlayer moves the timeline on
 * frame by frame. A Sequence registers its own timeline with that player at once and hands it the
 * timelines of the tweens added to it.
 */
#include "engine/animation/tweener.h"

#include "engine/animation/tween_player.h"
#include "engine/core/per_engine.h"

namespace engine {

template <class Change>
const Tweener& Tweener::Apply(Change change) const {
    if (IsActive()) {
        // A callback may drop the last other handle.
        const std::shared_ptr<Timeline> held = timeline;
        change(*held);
    }
    return *this;
}

const Tweener& Tweener::SetEase(EaseType ease) const {
    return Apply([&](Timeline& tween) { tween.ease = ease; });
}

const Tweener& Tweener::SetEase(const Curve& curve) const {
    // The delegate holds its own curve, so the caller's need not outlive the tween.
    return Apply([&](Timeline& tween) { tween.customEase = [curve](float time) { return curve.Evaluate(time); }; });
}

const Tweener& Tweener::SetDelay(float seconds) const {
    return Apply([&](Timeline& tween) { tween.delay = seconds; });
}

const Tweener& Tweener::SetLoops(int count, bool yoyo) const {
    return Apply([&](Timeline& tween) {
        tween.loops = count;
        tween.yoyo = yoyo;
    });
}

const Tweener& Tweener::InRealTime(bool unscaled) const {
    return Apply([&](Timeline& tween) { tween.unscaled = unscaled; });
}

const Tweener& Tweener::Keep() const {
    return Apply([](Timeline& tween) { tween.kept = true; });
}

const Tweener& Tweener::OnUpdate(Action action) const {
    return Apply([&](Timeline& tween) { tween.onUpdate = action; });
}

const Tweener& Tweener::OnComplete(Action action) const {
    return Apply([&](Timeline& tween) { tween.onComplete = action; });
}

bool Tweener::IsActive() const {
    // A kept timeline stays active after completing, which is what lets Restart and PlayBackwards
    // reach it.
    return timeline && !timeline->killed && timeline->target && (timeline->kept || !timeline->complete);
}

bool Tweener::IsPlaying() const {
    return IsActive() && timeline->playing;
}

void Tweener::Pause() const {
    Apply([](Timeline& tween) { tween.playing = false; });
}

void Tweener::PlayForward() const {
    Apply([](Timeline& tween) {
        tween.backwards = false;
        // A completed tween has nothing left ahead of it and stays stopped.
        tween.playing = !tween.complete;
    });
}

void Tweener::PlayBackwards() const {
    Apply([](Timeline& tween) {
        tween.backwards = true;
        tween.playing = tween.position > 0;
    });
}

void Tweener::Restart() const {
    // Comes first, because PlayForward does not play a tween that is still marked complete.
    Rewind();
    PlayForward();
}

void Tweener::Rewind() const {
    Apply([](Timeline& tween) {
        tween.playing = false;
        tween.Rewind();
    });
}

void Tweener::Complete() const {
    Apply([](Timeline& tween) {
        // Seek needs a finite time to go to, and a tween that is already complete is left alone.
        if (std::isfinite(tween.Length()) && !tween.complete) {
            tween.Seek(tween.Length());
        }
    });
}

void Tweener::Kill() const {
    Apply([](Timeline& tween) { tween.killed = true; });
}

// The casts in Join and Insert rely on the timeline being created as a SequenceTimeline here.
Sequence::Sequence(Ref<Object> target) : Tweener(std::make_shared<SequenceTimeline>()) {
    timeline->target = target;
    PerEngine<TweenPlayer>().Add(timeline);
}

Sequence& Sequence::Append(const Tweener& tween) {
    return Insert(timeline->duration, tween);
}

Sequence& Sequence::Join(const Tweener& tween) {
    return Insert(static_cast<SequenceTimeline&>(*timeline).LastStart(), tween);
}

Sequence& Sequence::Insert(float time, const Tweener& tween) {
    if (tween.timeline) {
        static_cast<SequenceTimeline&>(*timeline).Insert(time, tween.timeline);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Append starts a part at the duration, so an interval of 1 after a duration of 0.5 puts the
    // next part at 1.5.
    timeline->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // The call is the completion of an empty sequence on the same target. Its temporary handle may
    // go, since the timeline is shared.
    return Append(Sequence(timeline->target).OnComplete(std::move(action)));
}

}  // namespace engine
