#include "battle/screens/running_battle.h"

#include "app/config/battle_tables.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake::RunningBattle {
namespace {

void Pay(RewardType type, double amount) {
    if (amount > 0) {
        RewardController::Ins().AddReward(RewardData::Make(RewardSource::Boosts, type, amount, false));
    }
}

}  // namespace

bool IsOpen() {
    return GameController::Ins().LinkGameOpen;
}

int ChallengeLevel() {
    return Volleron::ChallengeChapter().StartLevelID + Status().EndlessWave - 1;
}

double GoldWorth(float coins) {
    const int row = std::min(LevelIndex(), GetConfig<LevelInfoCfg>()->Count());
    return GetModel<GameModel>().GetAutoProfitPreSecond() * coins * GetRow<LevelInfoCfg>(row)->CoinCoe;
}

double PayCollected() {
    const double gold = GoldWorth(Status().CollectGold);
    Pay(RewardType::Glod, gold);
    Pay(RewardType::Dimond, Status().CollectDiamond);
    return gold;
}

}  // namespace fendrake::RunningBattle
