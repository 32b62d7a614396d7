/*
 * Builds tweens. Each tween function wraps a way to read and write some value in a timeline, gives
 * it a target and a duration, hands it to the engine's TweenPlayer and returns a Tweener for it.
 * Tweens of a Channel share PlayChannel, while MoveLocal, Float and Path bring their own writer.
 * From then on the timeline works out a value for the time it is asked to show and writes it. Kill
 * finds running timelines again by their target.
 */
#include <numbers>

#include "engine/animation/tween_player.h"
#include "engine/animation/tweener.h"
#include "engine/core/per_engine.h"
#include "engine/core/recycled_memory.h"
#include "engine/scene/scene_object.h"

namespace engine::Animate {
namespace {

/// Hands a function the value that it started from, and the eased progress.
class ValueTimeline final : public Timeline {
public:
    using Reader = Delegate<Vec4()>;
    using Writer = Delegate<void(Vec4 start, float progress)>;

    ValueTimeline(Reader read, Writer write) : read(std::move(read)), write(std::move(write)) {}

private:
    // Runs when Seek first gets past the delay, so a delayed tween starts from the value found
    // then, not from the one at its creation.
    void Begin() override { start = read(); }
    void Show(float time) override { write(start, Progress(time)); }
    void ShowStart() override { write(start, 0); }

    Reader read;
    Writer write;
    Vec4 start{};
};

// Measures progress in distance, not in points, so long and short stretches are crossed at the
// same speed. With points at 0, 3 and 7 on a line, progress 0.5 is 3.5 of 7: the first stretch
// uses up 3, and the remaining 0.5 leads from the second point towards the third.
class PathTimeline final : public Timeline {
public:
    PathTimeline(std::vector<Vec3> points, Delegate<void(Vec3)> apply, Delegate<void(int)> onWaypoint)
        : points(std::move(points)), apply(std::move(apply)), onWaypoint(std::move(onWaypoint)) {}

private:
    void Show(float time) override {
        // Infinite at the end, so that rounding in the summed distances cannot stop the walk short
        // of the last point and leave its waypoint unannounced.
        float left = time >= duration ? std::numeric_limits<float>::infinity() : PathLength(points) * Progress(time);
        std::size_t passed = 0;
        for (; passed + 1 < points.size() && left >= glm::distance(points[passed], points[passed + 1]); ++passed) {
            left -= glm::distance(points[passed], points[passed + 1]);
        }
        apply(MoveTowards(points.at(passed), points[std::min(passed + 1, points.size() - 1)], left));
        // Catches up on the waypoints passed since the last call, so a long frame skips none; the
        // first point is not announced. A callback may kill the tween or destroy the target, which
        // ends the loop. On a yoyo's way back `passed` does not exceed `announced`, so nothing is
        // repeated.
        while (announced < passed && !killed && target) {
            onWaypoint(static_cast<int>(++announced));
        }
    }

    void ShowStart() override {
        // Lets a loop that starts over announce its waypoints again.
        announced = 0;
        apply(points.at(0));
    }

    std::vector<Vec3> points;
    Delegate<void(Vec3)> apply;
    Delegate<void(int)> onWaypoint;
    std::size_t announced = 0;
};

// Target and duration are set before Add, so the player gets a timeline that is ready to run. A
// negative time becomes 0, which Timeline::Progress treats as finished.
Tweener Play(Ref<Object> target, float seconds, const std::shared_ptr<Timeline>& timeline) {
    timeline->target = target;
    timeline->duration = std::max(seconds, 0.0f);
    PerEngine<TweenPlayer>().Add(timeline);
    return Tweener(timeline);
}

/// `shape` gives the channel's value from its start value and the progress.
template <class Shape>
Tweener PlayChannel(SceneObject& object, Channel channel, float seconds, Shape shape) {
    // Both closures hold the object by plain reference. They rely on Timeline checking `target`
    // before it calls them.
    const auto read = [&object, channel] { return ReadChannel(object, channel); };
    const auto write = [&object, channel, shape](Vec4 start, float progress) {
        WriteChannel(object, channel, shape(start, progress));
    };
    return Play(object, seconds, MakeRecycled<ValueTimeline>(read, write));
}

}  // namespace

Tweener To(SceneObject& object, Channel channel, Vec4 to, float seconds) {
    // glm::mix does not clamp, so an ease that overshoots carries the value past `to` and back.
    return PlayChannel(object, channel, seconds, [to](Vec4 start, float t) { return glm::mix(start, to, t); });
}

Tweener FromTo(SceneObject& object, Channel channel, Vec4 from, Vec4 to, float seconds) {
    // Written at once, so that the object already shows `from` during a delay.
    WriteChannel(object, channel, from);
    return PlayChannel(object, channel, seconds, [from, to](Vec4, float t) { return glm::mix(from, to, t); });
}

Tweener Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return To(object, Channel::WorldPosition, {worldPosition, 0}, seconds);
}

Tweener MoveLocal(SceneObject& object, Vec3 localPosition, float seconds) {
    // No channel stands for the local position, so it is read and written directly.
    const auto read = [&object] { return Vec4(object.LocalPosition(), 0); };
    const auto write = [&object, localPosition](Vec4 start, float progress) {
        object.SetLocalPosition(glm::mix(Vec3(start), localPosition, progress));
    };
    return Play(object, seconds, MakeRecycled<ValueTimeline>(read, write));
}

Tweener MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds) {
    return To(object, Channel::Position, {anchoredPosition, 0, 0}, seconds);
}

Tweener Scale(SceneObject& object, float scale, float seconds) {
    return To(object, Channel::Scale, Vec4(scale), seconds);
}

Tweener Scale(SceneObject& object, Vec3 scale, float seconds) {
    return To(object, Channel::Scale, {scale, 0}, seconds);
}

Tweener Rotate(SceneObject& object, float degrees, float seconds) {
    // Turns by plain numbers, not by the shorter way: from 170 to -170 it goes back through 0,
    // over 340 degrees.
    return To(object, Channel::Rotation, Vec4(degrees), seconds);
}

Tweener Fade(SceneObject& object, float alpha, float seconds) {
    return To(object, Channel::Alpha, Vec4(alpha), seconds);
}

Tweener Punch(SceneObject& object, Channel channel, Vec4 amount, float seconds, int swings) {
    // A sine wave that fades out, each swing being half a wave. With amount 10 and 2 swings, t =
    // 0.25 adds 10 * 0.75 = 7.5 and t = 0.75 adds -2.5. The factor 1 - t brings it back to the
    // start value at the end.
    const auto swing = [amount, swings](Vec4 start, float t) {
        return start + amount * (1 - t) * std::sin(t * static_cast<float>(swings) * std::numbers::pi_v<float>);
    };
    // Any other ease would bend the time axis and make the swings unequally long.
    return PlayChannel(object, channel, seconds, swing).SetEase(EaseType::Linear);
}

Tweener Float(Ref<Object> target, float from, float to, float seconds, Delegate<void(float)> apply) {
    const auto write = [from, to, apply](Vec4, float progress) { apply(std::lerp(from, to, progress)); };
    return Play(target, seconds, MakeRecycled<ValueTimeline>(nullptr, write));
}

Tweener Path(Ref<Object> target, std::vector<Vec3> points, float seconds, Delegate<void(Vec3)> apply,
             Delegate<void(int)> onWaypoint) {
    const auto timeline = MakeRecycled<PathTimeline>(std::move(points), std::move(apply), std::move(onWaypoint));
    return Play(target, seconds, timeline).SetEase(EaseType::Linear);
}

float PathLength(std::span<const Vec3> points) {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        length += glm::distance(points[index - 1], points[index]);
    }
    return length;
}

void Kill(const Object& target, bool complete) {
    const auto& timelines = PerEngine<TweenPlayer>().Timelines();
    // The count is taken beforehand and access is by index, because completing a tween runs
    // callbacks that may add timelines to this list.
    for (std::size_t index = 0, count = timelines.size(); index < count; ++index) {
        // Nested timelines are left to the sequence that drives them.
        if (timelines[index]->target == &target && !timelines[index]->nested) {
            const Tweener tween(timelines[index]);
            // Has to come before Kill, since a killed timeline shows nothing more when sought.
            if (complete) {
                tween.Complete();
            }
            tween.Kill();
        }
    }
}

}  // namespace engine::Animate
