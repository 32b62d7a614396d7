/*
 * Reads the figures of the running battle, turns its coins into shop gold and hands the takings
 * over as rewards.
 */
#include "battle/screens/running_battle.h"

#include "app/config/battle_tables.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake::RunningBattle {
namespace {

void Pay(RewardType type, double amount) {
    // An amount of zero makes no reward.
    if (amount > 0) {
        RewardController::Ins().AddReward(RewardData::Make(RewardSource::Boosts, type, amount, false));
    }
}

}  // namespace

bool IsOpen() {
    return GameController::Ins().LinkGameOpen;
}

int ChallengeLevel() {
    // Waves count from 1: with a StartLevelID of 101, wave 3 stands for level 103.
    return Volleron::ChallengeChapter().StartLevelID + Status().EndlessWave - 1;
}

double IncomePerSecond() {
    return GetModel<GameModel>().GetAutoProfitPreSecond();
}

double GoldWorth(float coins, double incomePerSecond) {
    // Levels past the end of the table use its last row: with 60 rows, level 75 reads row 60. At
    // an income of 20 and a CoinCoe of 0.5, 50 coins are then worth 500.
    const int row = std::min(LevelIndex(), GetConfig<LevelInfoCfg>()->Count());
    return incomePerSecond * coins * GetRow<LevelInfoCfg>(row)->CoinCoe;
}

// The collected amounts are not cleared here, so a second call would pay them again.
double PayCollected(double incomePerSecond) {
    const double gold = GoldWorth(Status().CollectGold, incomePerSecond);
    Pay(RewardType::Glod, gold);
    Pay(RewardType::Dimond, Status().CollectDiamond);
    return gold;
}

}  // namespace fendrake::RunningBattle
