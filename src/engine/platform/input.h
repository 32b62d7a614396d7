#pragma once

#include "engine/core/math.h"

/// One pointer, mouse or finger, and the back key. Positions are screen pixels from the bottom left corner.
namespace engine::Input {

// The state in this frame.
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
/// In notches; positive is away from the player.
float WheelTurn();
bool WasBackPressed();

// What the window, the play driver and tests feed in. It shows from the next frame on, in order, and with at most one
// press or release a frame, so that the quickest tap is still seen as both.
/// In the window's pixels, which count the bar on the screen's left too.
void MovePointer(Vec2 position);
void PressPointer();
void ReleasePointer();
void TurnWheel(float notches);
void PressBack();

}  // namespace engine::Input
