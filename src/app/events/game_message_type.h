#pragma once

#include "app/app.h"
#include "engine/core/named_enum.h"

namespace fendrake {

/// What GameEvent::GameMessage carries. The player reads the term "Message/" + the value's name.
NAMED_ENUM(GameMessageType, NoEnoughMoney, NoEnoughDiamond, NoEnoughDrawTimes, NoTableSlot, NoElementToMerge,
           ElementMaxLevelLimit, NoLevelUnLock, NoAd, ShopLevelLimt, Bought = 12, LevelLock);

}  // namespace fendrake
