/*
 * Commands that let time pass, either by running the game or by moving its clock while it is
 * paused or closed. Until and Gone run it until a target's visibility changes and fail if that
 * takes too long; Away and Restart give Playthrough the length of the absence.
 */
#include "drive/command.h"
#include "drive/target.h"

namespace fendrake::drive {
namespace {

// The help text of `until` states this number too, so the two must change together.
constexpr float kUsualPatience = 10;

void Wait(Playthrough& play, Parameters parameters) {
    play.RunSeconds(parameters.Number(0));
}

void Until(Playthrough& play, Parameters parameters) {
    const float seconds = parameters.Number(1, kUsualPatience);
    // Being visible is enough here, even under a cover. IsShown looks for names only, so a target
    // given as coordinates is not understood as a point.
    if (!play.RunUntil([&] { return IsShown(parameters[0]); }, seconds)) {
        Fail("'{}' did not show within {} seconds", parameters[0], seconds);
    }
}

void Gone(Playthrough& play, Parameters parameters) {
    const float seconds = parameters.Number(1, kUsualPatience);
    // A target that never showed counts as gone too.
    if (!play.RunUntil([&] { return !IsShown(parameters[0]); }, seconds)) {
        Fail("'{}' still shows after {} seconds", parameters[0], seconds);
    }
}

void Away(Playthrough& play, Parameters parameters) {
    play.GoAway(FromSeconds(parameters.Number(0)));
}

void Restart(Playthrough& play, Parameters parameters) {
    play.Restart(FromSeconds(parameters.Number(0)));
}

}  // namespace

std::vector<Command> TimeCommands() {
    return {
        {"wait SECONDS", "Let the game run", Wait},
        {"until TARGET [SECONDS]", "Run until it is visible, for 10 seconds at most unless told", Until},
        {"gone TARGET [SECONDS]", "Run until it is not visible", Gone},
        {"away SECONDS", "Pause, move the clock, resume", Away},
        {"restart [SECONDS]", "Quit, move the clock, and start again on the same data", Restart},
    };
}

}  // namespace fendrake::drive
