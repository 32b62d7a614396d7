/*
 * Declares the rows and tables for boosts, the lucky wheel, sign-in, missions, skins, ranking and
 * dialogue. Each row struct holds the raw columns, and where a text can be translated, a derived
 * struct covers the plain column with a function of the same name. The Cfg class ties the row type
 * to its table, and its class name also picks the file, as in Configs/BoostsCfg. Rows are handed
 * out as const, so readers share them.
 */
#pragma once

#include "app/config/config_manager.h"

namespace fendrake {
inline namespace GameConfig {

/// Hours of income, sold for diamonds.
struct Boosts : IConfig {
    static void Describe(Type<Boosts>& type);

    // The initial values matter: they are what a row holds when its cell is empty or the column is
    // left out.
    float hour = 0;
    int diamond = 0;
    std::string name;
    std::string des;
    std::string name_key;
    std::string des_key;
};

// On a BoostsEx, name() gives the text to show, and Boosts::name still reaches the raw column. The
// translation is looked up at each call and returned as a new string.
struct BoostsEx : Boosts {
    std::string name() const { return TranslatedColumn(name_key, Boosts::name); }
    std::string des() const { return TranslatedColumn(des_key, Boosts::des); }
};

// The row type has to be BoostsEx, not Boosts, for readers to get the translating functions.
class BoostsCfg : public Config<BoostsEx> {};

/// A segment of the lucky wheel.
struct Lottery : IConfig {
    static void Describe(Type<Lottery>& type);

    int type = 0;
    double value = 0;
    float probability = 0;
    std::string des;
};

class LotteryCfg : public Config<Lottery> {};

/// One day of the sign-in calendar.
struct Signin : IConfig {
    static void Describe(Type<Signin>& type);

    int type = 0;
    int value = 0;
    int type2 = 0;
    int value2 = 0;
};

class SigninCfg : public Config<Signin> {};

/// An achievement or a daily task.
struct Mission : IConfig {
    static void Describe(Type<Mission>& type);

    int TaskType = 0;
    std::string Icon;
    std::string Name;
    std::string Description;
    // This and the next three columns stay unparsed text; loading does not check what they
    // contain.
    std::string Parameters;
    std::string RequiredTasks;
    std::string Checkers;
    std::string Targets;
    // An unused reward slot with empty cells reads as id 0 and amount 0.
    int RewardID_1 = 0;
    int RewardAmount_1 = 0;
    int RewardID_2 = 0;
    int RewardAmount_2 = 0;
    int RewardID_3 = 0;
    int RewardAmount_3 = 0;
    int RewardID_4 = 0;
    int RewardAmount_4 = 0;
};

class MissionCfg : public Config<Mission> {};

/// A decoration skin; the id is its kind × 100 + its number.
struct AvatarInfo : IConfig {
    static void Describe(engine::Type<AvatarInfo>& type);

    // Takes over the name Type inside the struct, which is why Describe spells out engine::Type.
    int Type = 0;
    std::string Name;
    int State = 0;
    int BuyType = 0;
    double Price = 0;
    std::string Icon;
    std::string Model;
    std::string name_Keys;
    std::string unlock_Keys;
};

struct AvatarInfoEx : AvatarInfo {
    std::string Name() const { return TranslatedColumn(name_Keys, AvatarInfo::Name); }
};

// Init refuses a repeated id, so the number within a kind has to stay below 100: kind 1 with
// number 100 would give 200, the same as kind 2 with number 0.
class AvatarInfoCfg : public Config<AvatarInfoEx> {};

/// A task that rewards collecting skins.
struct AvatarTaskInfo : IConfig {
    static void Describe(engine::Type<AvatarTaskInfo>& type);

    int Type = 0;
    int Count = 0;
    int RewardType = 0;
    double Num = 0;
    std::string Des;
    std::string Des_keys;
};

struct AvatarTaskEx : AvatarTaskInfo {
    std::string Des() const { return TranslatedColumn(Des_keys, AvatarTaskInfo::Des); }
};

class AvatarTaskInfoCfg : public Config<AvatarTaskEx> {};

/// An entry of the ranking.
struct Rank : IConfig {
    static void Describe(Type<Rank>& type);

    // 64 bits wide, so ids above 2147483647 fit.
    std::int64_t PlayID = 0;
    double TotalEarnings = 0;
};

class RankCfg : public Config<Rank> {};

/// A line of the tutorial's dialogue.
struct TalkInfo : IConfig {
    static void Describe(Type<TalkInfo>& type);

    int GroupID = 0;
    std::string Name;
    std::string Head;
    int Pos = 0;
    std::string Text;
    std::string text_Keys;
    std::string name_Keys;
    bool IsClick = false;
};

// Text and Name have separate keys, so one can be translated while the other shows its plain
// column.
struct TalkInfoEx : TalkInfo {
    std::string Text() const { return TranslatedColumn(text_Keys, TalkInfo::Text); }
    std::string Name() const { return TranslatedColumn(name_Keys, TalkInfo::Name); }
};

class TalkInfoCfg : public Config<TalkInfoEx> {};

}  // namespace GameConfig
}  // namespace fendrake
