#pragma once

namespace fendrake::drive {

/// Plays one frame of the running battle with the pointer alone: holds it down, keeps out of harm's way, and otherwise
/// stays under an enemy. Its finger is no faster than a player's.
void SteerTank();

}  // namespace fendrake::drive
