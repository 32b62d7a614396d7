#pragma once

#include <memory>

#include "battle/core/game_enums.h"

namespace fendrake::Volleron {
struct LevelData;
class TankData;
}  // namespace fendrake::Volleron

namespace fendrake::BattleSetup {

/// Starts a battle on the active battlefield, with the level and the tank that the player's progress, or else the
/// developers' switches, call for.
void Start(Volleron::GameMode mode);

// The three ways into a battle. The level of the endless modes follows from the progress.
void GameStartLevel(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank);
void GameStartEndless(std::shared_ptr<Volleron::TankData> tank);
void GameStartNewEndless(std::shared_ptr<Volleron::TankData> tank);

}  // namespace fendrake::BattleSetup
