#pragma once

#include "drive/playthrough.h"

// What a player does with one finger, over as many frames as it takes. Points are in window pixels.
namespace fendrake::drive {

void Press(Playthrough& play, Vec2 point);
/// Slides there from where the pointer is, and rests for a moment.
void Slide(Playthrough& play, Vec2 point);
void Release(Playthrough& play);

void Tap(Playthrough& play, Vec2 point);
void Drag(Playthrough& play, Vec2 from, Vec2 to);

}  // namespace fendrake::drive
