#pragma once

#include "battle/loadout/develop_model.h"

/// The steps of a workshop prop's life. Its countdown goes by the device's clock, so it runs while the game is closed.
/// Each step returns whether the prop's state changed.
namespace fendrake::Development {

/// Lets a locked prop be developed once the player's level is high enough.
bool CheckUnlock(Prop& prop);
bool Start(Prop& prop);

/// In whole seconds; 0 or less when it is due.
int RemainingTime(const Prop& prop);
/// Ends a development that is due.
bool CheckCompletion(Prop& prop);

/// Takes one video's worth of time off.
bool SpeedUpByVideo(Prop& prop);
/// For the whole development, and for what is left of it in begun blocks of five minutes.
int FullDiamondPrice(const Prop& prop);
int DiamondPrice(const Prop& prop, int remainingTime);
/// Tells the player when there are too few.
bool FinishForDiamonds(Prop& prop, int price);

/// Puts a developed prop in that cell, in place of what is there. Refuses a second prop of one kind among the cells.
bool Place(Prop& prop, int cell);
bool Remove(Prop& prop);

/// Sends the prop's key and state to the analytics.
void Report(const Prop& prop);

}  // namespace fendrake::Development
