#pragma once

#include "app/app.h"
#include "engine/core/named_enum.h"

namespace fendrake {

/// The deeds that missions count, as keys of the event bus.
NAMED_ENUM(TaskEvent, KillNormalEnemy = 10000, KillFeatureEnemy, PlayEndlessMode = 20000, PlayNormalMode,
           RewardVideo = 30000, BuyTank = 40000, UseTurntable, UpgradeProp, TankLevel = 50000, NormalModeLevel,
           UnlockBulletType = 50003, LoginDaily = 60000);

}  // namespace fendrake
