#pragma once

#include "app/config/config_manager.h"

namespace fendrake {
inline namespace GameConfig {

/// The numbers of one battle level.
struct LevelInfo : IConfig {
    static void Describe(Type<LevelInfo>& type);

    int Count = 0;
    int BallMaxHp = 0;
    int EnemyCount = 0;
    int LvCannon = 0;
    bool IsSelectBuff = false;
    float CoinCoe = 0;
};

class LevelInfoCfg : public Config<LevelInfo> {};

/// A battle level's fixed list of enemies, for testing.
struct Level : IConfig {
    static void Describe(Type<Level>& type);

    std::string EnemyData;
    std::string EnemyFeature;
    int EnmeyExistNumLimited = 0;
};

class LevelCfg : public Config<Level> {};

/// A size of ball, and how likely it is to be drawn.
struct BallSize : IConfig {
    static void Describe(Type<BallSize>& type);

    int size = 0;
    int weight = 0;
};

class BallSizeCfg : public Config<BallSize> {};

/// One development level of a prop.
struct PropValue : IConfig {
    static void Describe(engine::Type<PropValue>& type);

    std::string Type;
    int Level = 0;
    int UnLockLevel = 0;
    float seconds = 0;
    std::string name;
    std::string des;
    std::string name_key;
    std::string des_key;
    float DiamondUp = 0;
    float VedioUp = 0;
};

struct PropValueEx : PropValue {
    std::string name() const { return TranslatedColumn(name_key, PropValue::name); }
    std::string des() const { return TranslatedColumn(des_key, PropValue::des); }
};

class PropValueCfg : public Config<PropValueEx> {};

}  // namespace GameConfig
}  // namespace fendrake
