#pragma once

namespace fendrake {

/// Brings every value of a loaded game that lies outside the tables back into them, with one warning a value, so that
/// a tampered or damaged save still plays, and whatever follows from a mended value follows it. Runs once, before the
/// controllers start. True when it changed anything.
bool BringLoadedGameIntoRange();

}  // namespace fendrake
