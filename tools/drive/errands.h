#pragma once

#include <span>
#include <string_view>

#include "drive/playthrough.h"

namespace fendrake::drive {

/// Sets out, from the main screen, on the first errand that the habits call for and that is due, and says whether it
/// did. It leaves the windows it opens to
/// the ways on.
bool RunErrand(Playthrough& play);

/// The buttons that lead out of a window without costing what the habits keep, the most rewarding first.
std::span<const std::string_view> WaysOn(Habits habits);
/// Whether that way on is to watch a video.
bool IsVideo(std::string_view button);

}  // namespace fendrake::drive
