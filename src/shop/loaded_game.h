#pragma once

namespace fendrake {

/// Brings every value of a loaded game that lies outside the tables back into them, with one warning a value, so that
/// a tampered or damaged save still plays. Runs once, before the controllers start.
void BringLoadedGameIntoRange();

}  // namespace fendrake
