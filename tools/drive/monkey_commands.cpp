#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/target.h"
#include "engine/core/numbers.h"
#include "engine/platform/input.h"

namespace fendrake::drive {
namespace {

/// Plays without a plan, to find the errors that no plan would.
class Monkey {
public:
    explicit Monkey(Playthrough& play) : play(play) {}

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
    }

private:
    float UpTo(float most) { return std::uniform_real_distribution(0.0f, most)(play.random); }

    /// From a second to a few days, each order of magnitude as likely as the next.
    TimeSpan SomeAbsence() { return FromSeconds(std::pow(10, UpTo(5.5f))); }

    /// Mostly on a control, since blind taps would seldom get past the first window.
    Vec2 SomePoint() {
        const std::vector<Vec2> controls = ReachableControls();
        if (!controls.empty() && UpTo(1) < 0.85f) {
            return controls[play.random() % controls.size()];
        }
        return Vec2{UpTo(1), UpTo(1)} * Vec2(Platform::Current().screenSize);
    }

    Playthrough& play;
};

void RunMonkey(Playthrough& play, Parameters parameters) {
    Monkey monkey(play);
    for (int left = Truncate(parameters.Number(0)); left > 0; --left) {
        monkey.Act();
    }
}

}  // namespace

std::vector<Command> MonkeyCommands() {
    return {{"monkey COUNT", "Random taps, drags, waits, pauses and restarts", RunMonkey}};
}

}  // namespace fendrake::drive
