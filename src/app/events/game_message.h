/*
 * Gives the refusal messages as string constants, shared by all who include them. Except for
 * LevelLock, each text equals the name of its constant, in the same spelling that GameMessageType
 * uses, so code can pass the constant where a name is wanted.
 */
#pragma once

#include <string_view>

/// The refusal messages as texts. Events carry a GameMessageType instead.
namespace fendrake::GameMessage {

inline constexpr std::string_view NoEnoughMoney = "NoEnoughMoney";
inline constexpr std::string_view NoEnoughDiamond = "NoEnoughDiamond";
inline constexpr std::string_view NoEnoughDrawTimes = "NoEnoughDrawTimes";
inline constexpr std::string_view NoTableSlot = "NoTableSlot";
inline constexpr std::string_view NoElementToMerge = "NoElementToMerge";
inline constexpr std::string_view ElementMaxLevelLimit = "ElementMaxLevelLimit";
inline constexpr std::string_view NoLevelUnLock = "NoLevelUnLock";
inline constexpr std::string_view NoAd = "NoAd";
inline constexpr std::string_view ShopLevelLimt = "ShopLevelLimt";
inline constexpr std::string_view Bought = "Bought";
// Compare with the constant, as its text is not its name.
inline constexpr std::string_view LevelLock = "111111";

}  // namespace fendrake::GameMessage
