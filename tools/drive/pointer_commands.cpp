/*
 * Turns script words into taps, drags, wheel turns and presses of the back key, and lists them in
 * a table of usage, help text and function. What presses goes through Reach, which gives the game
 * time to uncover the target and then insists that a press would land on it. Where the pointer
 * slides or the wheel turns, PointOf is enough, so that target may be covered.
 */
#include "drive/command.h"
#include "drive/gestures.h"
#include "drive/target.h"
#include "engine/platform/input.h"

namespace fendrake::drive {
namespace {

/// Windows pop in and masks fade out; a player would wait for that too.
constexpr float kPatience = 2;

Vec2 Reach(Playthrough& play, std::string_view target) {
    // Running out of patience is not reported here: PointToPress then fails by itself and names
    // what is in the way.
    play.RunUntil([&] { return IsReachable(target); }, kPatience);
    return PointToPress(target);
}

void TapTarget(Playthrough& play, Parameters parameters) {
    Tap(play, Reach(play, parameters[0]));
}

void DragTarget(Playthrough& play, Parameters parameters) {
    Press(play, Reach(play, parameters[0]));
    // Looked up after the press, so its place is that in the scene as the press left it.
    Slide(play, PointOf(parameters[1]));
    Release(play);
}

void PressTarget(Playthrough& play, Parameters parameters) {
    Press(play, Reach(play, parameters[0]));
}

void MoveToTarget(Playthrough& play, Parameters parameters) {
    Slide(play, PointOf(parameters[0]));
}

void LetGo(Playthrough& play, Parameters /*parameters*/) {
    Release(play);
}

void TurnWheel(Playthrough& play, Parameters parameters) {
    Input::MovePointer(PointOf(parameters[0]));
    Input::TurnWheel(parameters.Number(1));
    play.RunFrames();
}

void GoBack(Playthrough& play, Parameters /*parameters*/) {
    Input::PressBack();
    play.RunFrames();
}

}  // namespace

std::vector<Command> PointerCommands() {
    return {
        {"tap TARGET", "Press and release; fails if something covers it", TapTarget},
        {"drag TARGET TARGET", "Press the first, slide to the second, release", DragTarget},
        {"press TARGET", "Put the pointer down", PressTarget},
        {"move TARGET", "Slide the pointer there", MoveToTarget},
        {"release", "Lift the pointer", LetGo},
        {"wheel TARGET NOTCHES", "Turn the mouse wheel over it; negative scrolls down", TurnWheel},
        {"back", "Press the back key", GoBack},
    };
}

}  // namespace fendrake::drive
