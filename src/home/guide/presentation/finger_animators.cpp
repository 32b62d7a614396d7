/*
 * Loops two small tutorial animations on a tweened sequence. The drag finger is put back, waits,
 * moves and fades, round after round, until Stop kills the sequence and hides it. The arrow's
 * sequence is built once and restarted by later calls to Play.
 */
#include "home/guide/presentation/finger_animators.h"

#include "engine/ui/image.h"

namespace fendrake {
namespace {

constexpr float kPause = 0.2f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void DragFingerAnimator::Describe(Type<DragFingerAnimator>& type) {
    using Self = DragFingerAnimator;
    type.Extends<Component>().Field("fingerImage", &Self::fingerImage).Field("duration", &Self::duration);
    type.Field("start", &Self::start).Field("end", &Self::end).Action("Play", &Self::Play).Action("Stop", &Self::Stop);
}

void DragFingerAnimator::Play() {
    if (!start || !end) {
        return;
    }
    // Ends an earlier run, so that two sequences never move the same finger.
    Stop();
    SceneObject& finger = fingerImage->Owner();
    // The starting place is captured here, so the rounds keep to it even if the start object moves
    // later.
    const auto putBack = [this, from = start->Position()] {
        fingerImage->Owner().SetPosition(from);
        fingerImage->color = Color::White();
    };
    putBack();
    finger.SetActive(true);
    // Each round begins by undoing the last one's move and fade. With a duration of 1, a round
    // takes 0.2 + 1 + 0.3 = 1.5 seconds.
    sequence = Sequence(*this)
                   .AppendCallback(putBack)
                   .AppendInterval(kPause)
                   .Append(Animate::Move(finger, end->Position(), duration))
                   .Append(Animate::Fade(finger, 0, kFadeSeconds))
                   .SetLoops(Tweener::kForever);
}

void DragFingerAnimator::Stop() {
    if (IsPlaying()) {
        sequence.Kill();
        fingerImage->color = Color::White();
        fingerImage->Owner().SetActive(false);
    }
}

void ArrowAnimator::Describe(Type<ArrowAnimator>& type) {
    type.Extends<Component>().Field("arrow", &ArrowAnimator::arrow).Action("Play", &ArrowAnimator::Play);
    type.Field("start", &ArrowAnimator::start).Field("end", &ArrowAnimator::end);
}

void ArrowAnimator::Play() {
    arrow->Owner().SetActive(true);
    if (!sequence.IsActive()) {
        const Action retract{this, &ArrowAnimator::Retract};
        sequence = Sequence(*this).AppendCallback(retract).AppendInterval(kPause).SetLoops(Tweener::kForever);
    }
    sequence.Restart();
}

void ArrowAnimator::Retract() {
    // Only the width goes to zero; the height is kept.
    arrow->Owner().SetSize({0, arrow->Owner().Size().y});
    arrow->Owner().SetPosition(start->Position());
}

}  // namespace fendrake
