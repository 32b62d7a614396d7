#pragma once

#include "battle/core/modes/game_mode_base.h"

/// What the windows over the battlefield need to know of the battle beneath them.
namespace fendrake::RunningBattle {

/// All else here needs this to be true.
bool IsOpen();

inline Volleron::GameModeBase& Game() {
    return *Volleron::GameModeBase::Ins();
}
inline Volleron::GameStatus& Status() {
    return *Game().Status;
}
inline bool IsChallenge() {
    return Game().Mode == Volleron::GameMode::NewEndLess;
}
inline int LevelIndex() {
    return Game().LevelData->LevelIndex;
}
/// The level that the challenge's current wave stands for.
int ChallengeLevel();

/// The shop's income per second, on which the battle's coins are valued.
double IncomePerSecond();
/// The gold that so many of the battle's coins are worth, which grows with the shop's income.
double GoldWorth(float coins, double incomePerSecond = IncomePerSecond());
/// Hands the collected gold and diamonds to the shop, and returns the gold.
double PayCollected(double incomePerSecond = IncomePerSecond());

}  // namespace fendrake::RunningBattle
