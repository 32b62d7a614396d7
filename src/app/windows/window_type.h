#pragma once

#include "app/app.h"
#include "engine/core/named_enum.h"

namespace fendrake {

/// The home screen's windows lie below 1000, the battle's from there on. Data files rely on the numbers.
NAMED_ENUM(WindowType, None = 0, Main = 1, Store = 2, OffLineReward = 4, RewardConfirm = 5, FreeUpgrade = 6,
           Setting = 7, Charm = 8, Menu = 10, ElementConfirm = 11, AutoMerge = 12, Rank = 13, DIY_Shop = 14,
           Signin = 15, BoxEvent = 16, EarningEvent = 17, UnLockElement = 18, LevelUp = 19, Share = 20, Handbook = 21,
           RandomReward = 22, ShopLevelUp = 23, ShopLevelUpConfirm = 24, LinkGame = 25, Prop = 26, Boosts = 27,
           Lottery = 28, Equipment = 30, UIVolleron = 1000, UIVolleronLevelWin = 1001, UIVolleronLevelFail = 1002,
           UIVolleronLastBall = 1003, UIVolleronEndlessFail = 1004, UIVolleronRestart = 1005, UIVolleronPause = 1006,
           DevelopUp = 1007, Reward = 1008, TankStore = 1009, Choose = 1010, Tickets = 1011, GetGolds = 1012,
           UIVolleronBossArise = 1013, Chapter = 1014, UIVolleronWaveStart = 1015, Mission = 1016, ResumeGame = 1017,
           UIVolleronGift = 1018);

}  // namespace fendrake
