#pragma once

#include "engine/animation/channel.h"
#include "engine/animation/curve.h"
#include "engine/animation/easing.h"
#include "engine/core/delegate.h"

namespace engine {

class SceneObject;
class Timeline;

/// A value on its way somewhere, as the screens use it:
///
///     Animate::Scale(*coin, 1.2f, 0.3f).SetEase(EaseType::EaseOutBack).OnComplete({this, &Purse::Jingle});
///
/// It starts with the next frame's animation, goes on while its target is hidden, and ends with that target. Every
/// operation on an empty or ended handle is harmless.
class Tweener {
public:
    static constexpr int kForever = -1;

    Tweener() = default;
    explicit Tweener(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    /// The default is EaseOutQuad.
    const Tweener& SetEase(EaseType ease) const;
    const Tweener& SetEase(const Curve& curve) const;
    const Tweener& SetDelay(float seconds) const;
    /// With `yoyo`, every other loop runs backwards.
    const Tweener& SetLoops(int count, bool yoyo = false) const;
    const Tweener& InRealTime(bool unscaled = true) const;
    /// Stays after completing, so that it can be restarted or played backwards.
    const Tweener& Keep() const;
    const Tweener& OnUpdate(Action action) const;
    const Tweener& OnComplete(Action action) const;

    /// Neither killed nor, unless it is kept, complete.
    bool IsActive() const;
    bool IsPlaying() const;

    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    /// Back to the start, paused.
    void Rewind() const;
    /// Jumps to the end now, running every callback on the way. An endless tween ignores this.
    void Complete() const;
    void Kill() const;

protected:
    friend class Sequence;

    template <class Change>
    const Tweener& Apply(Change change) const;

    std::shared_ptr<Timeline> timeline;
};

/// Tweens and calls in a row: `Sequence(*this).Append(rise).Join(fade).AppendInterval(1).AppendCallback(hide)`.
/// Set a tween up fully before adding it; from then on the sequence plays it.
class Sequence : public Tweener {
public:
    explicit Sequence(Ref<Object> target);

    Sequence& Append(const Tweener& tween);
    /// Starts together with the part added last.
    Sequence& Join(const Tweener& tween);
    Sequence& Insert(float time, const Tweener& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
};

/// Starts tweens. Each sets out from wherever its subject stands when its delay is over.
namespace Animate {

Tweener To(SceneObject& object, Channel channel, Vec4 to, float seconds);
Tweener FromTo(SceneObject& object, Channel channel, Vec4 from, Vec4 to, float seconds);

Tweener Move(SceneObject& object, Vec3 worldPosition, float seconds);
Tweener MoveLocal(SceneObject& object, Vec3 localPosition, float seconds);
Tweener MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds);
Tweener Scale(SceneObject& object, float scale, float seconds);
Tweener Scale(SceneObject& object, Vec3 scale, float seconds);
/// To a local angle about z, through whole turns if it lies that far away.
Tweener Rotate(SceneObject& object, float degrees, float seconds);
/// Of the object's first Tintable component.
Tweener Fade(SceneObject& object, float alpha, float seconds);
/// Swings out by `amount` and dies down to where it began.
Tweener Punch(SceneObject& object, Channel channel, Vec4 amount, float seconds, int swings = 3);

Tweener Float(Ref<Object> target, float from, float to, float seconds, Delegate<void(float)> apply);

/// Along straight lines through `points`, at an even pace. `onWaypoint` hears of every point after the first, however
/// long a frame is.
Tweener Path(Ref<Object> target, std::vector<Vec3> points, float seconds, Delegate<void(Vec3)> apply,
             Delegate<void(int)> onWaypoint = {});
float PathLength(std::span<const Vec3> points);

/// Ends every tween of that target; with `complete`, on its last value.
void Kill(const Object& target, bool complete = false);

}  // namespace Animate
}  // namespace engine
