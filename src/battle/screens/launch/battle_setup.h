#pragma once

#include "battle/core/game_enums.h"

namespace fendrake::BattleSetup {

/// Starts a battle on the active battlefield, with the level and the tank that the player's progress, or else the
/// developers' switches, call for.
void Start(Volleron::GameMode mode);

}  // namespace fendrake::BattleSetup
