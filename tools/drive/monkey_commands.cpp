#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/target.h"
#include "engine/core/numbers.h"
#include "engine/platform/input.h"

namespace fendrake::drive {
namespace {

/// How long a player may be left with nothing to tap: longer than any animation or loading screen.
constexpr float kLongestWithoutAWayOn = 60;

/// Plays without a plan, to find the errors that no plan would, and fails on a screen that a player could not leave.
class Monkey {
public:
    explicit Monkey(Playthrough& play) : play(play), lastWayOn(play.SecondsPlayed()) { LookAround(); }

    void Act() {
        const int percent = std::uniform_int_distribution(0, 99)(play.random);
        if (percent < 65) {
            Tap(play, SomePoint());
        } else if (percent < 82) {
            const Vec2 from = SomePoint();
            Drag(play, from, SomePoint());
        } else if (percent < 95) {
            play.RunSeconds(UpTo(3));
        } else if (percent < 97) {
            Input::PressBack();
        } else if (percent < 99) {
            play.GoAway(SomeAbsence());
        } else {
            play.Restart(SomeAbsence());
        }
        play.RunSeconds(UpTo(0.3f));
        LookAround();
    }

private:
    /// Finds the controls for the next input, and fails if none has been of use for too long. Restarts do not count: a
    /// restarted game comes back to the same screen.
    void LookAround() {
        controls = ReachableControls();
        if (std::ranges::any_of(controls, [](const Ref<SceneObject>& control) { return IsUsable(*control); })) {
            lastWayOn = play.SecondsPlayed();
            return;
        }
        if (const float stuck = play.SecondsPlayed() - lastWayOn; stuck > kLongestWithoutAWayOn) {
            std::vector<std::string> shown;
            for (const Ref<SceneObject>& object : VisibleObjects()) {
                shown.push_back(Describe(*object));
            }
            Fail("nothing could be used for {:.0f} s. What shows:\n  {}", stuck, fmt::join(shown, "\n  "));
        }
    }

    float UpTo(float most) { return std::uniform_real_distribution(0.0f, most)(play.random); }

    /// From a second to a few days, each order of magnitude as likely as the next.
    TimeSpan SomeAbsence() { return FromSeconds(std::pow(10, UpTo(5.5f))); }

    /// Mostly on a control, since blind taps would seldom get past the first window.
    Vec2 SomePoint() {
        if (!controls.empty() && UpTo(1) < 0.85f) {
            return PointOf(*controls[play.random() % controls.size()]);
        }
        return Vec2{UpTo(1), UpTo(1)} * Vec2(Platform::Current().screenSize);
    }

    Playthrough& play;
    /// As they were at the end of the last input.
    std::vector<Ref<SceneObject>> controls;
    float lastWayOn;
};

void RunMonkey(Playthrough& play, Parameters parameters) {
    Monkey monkey(play);
    const int count = Truncate(parameters.Number(0));
    for (int done = 0; done < count; ++done) {
        try {
            monkey.Act();
        } catch (const std::exception& error) {
            Fail("input {} of {}: {}", done + 1, count, error.what());
        }
    }
}

}  // namespace

std::vector<Command> MonkeyCommands() {
    return {{"monkey COUNT", "Random taps, drags, waits, pauses and restarts", RunMonkey}};
}

}  // namespace fendrake::drive
