/*
 * Turns one-finger gestures into pointer input and runs game frames after each change, so that the
 * game has frames in which to notice a press before the release that follows.
 */
#include "drive/gestures.h"

#include "engine/platform/input.h"
#include "engine/render/screen.h"

namespace fendrake::drive {
namespace {

constexpr int kSlideFrames = 12;
constexpr int kRestFrames = 2;

}  // namespace

void Press(Playthrough& play, Vec2 point) {
    Input::MovePointer(point);
    Input::PressPointer();
    play.RunFrames(kRestFrames);
}

void Slide(Playthrough& play, Vec2 point) {
    const Vec2 start = Screen::ToWindow(Input::PointerPosition());
    for (int frame = 1; frame <= kSlideFrames; ++frame) {
        // Frame 3 of 12 is a quarter of the way there, and frame 12 lands on the point itself.
        Input::MovePointer(Lerp(start, point, static_cast<float>(frame) / kSlideFrames));
        play.RunFrames();
    }
    play.RunFrames(kRestFrames);
}

void Release(Playthrough& play) {
    Input::ReleasePointer();
    play.RunFrames(kRestFrames);
}

void Tap(Playthrough& play, Vec2 point) {
    Press(play, point);
    Release(play);
}

void Drag(Playthrough& play, Vec2 from, Vec2 to) {
    Press(play, from);
    Slide(play, to);
    Release(play);
}

}  // namespace fendrake::drive
