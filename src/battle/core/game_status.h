#pragma once

#include <deque>

#include "app/config/battle_tables.h"
#include "battle/combatants/enemy/enemy_data.h"
#include "battle/combatants/tank/tank_data.h"
#include "battle/core/game_enums.h"
#include "battle/core/level_data.h"

namespace fendrake::Volleron {

/// One ball of a level's fixed test list.
struct EnemyExcelData {
    int Level = -1;
    int Hp = 0;
    int Feature = -1;
};

/// One battle's counters, and its queue of enemies, which it builds for the level or for each wave.
class GameStatus : public Object {
public:
    void Init(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank);

    void InitEnemyParam();
    void InitBossParam();
    /// Moves the chapter challenge on to the level of the current wave.
    void InitFeatureAndBuff();
    /// The damage that clears a ball of that size and all the pieces it splits into.
    static std::int64_t GetEnemyHP(int hp, int size);
    /// Shares `total` out over the lives, unevenly. A life stops at the largest int.
    static void InitEnmeyLife(std::span<int> lives, std::int64_t total);

    /// Triples the gold, and adds diamonds.
    void GetGift();
    std::int64_t Score() const { return ScoreDamageCount; }
    /// How much of the level or wave has been shot down.
    float Progress() const;
    void CountDamage(int damage);
    void CountRestore(int amount);
    void StartWave();

    /// Real seconds of play.
    float Time = 0;
    /// Sums of damage and of hit points are 64-bit: a late endless wave of a strong tank holds more than an int.
    std::int64_t DamageCount = 0;
    /// The damage less what enemies have healed.
    std::int64_t ScoreDamageCount = 0;
    std::int64_t WaveDamageCount = 0;
    std::int64_t ScoreWaveDamageCount = 0;
    int ReviveTimes = 0;
    /// The offers to revive that are left.
    int ReviveCount = 2;
    float CollectGold = 0;
    int CollectDiamond = 0;
    int DropGold = 0;
    float GiftGolds = 0;
    int GiftDiamonds = 0;

    /// 0 before the first wave of an endless mode.
    int EndlessWave = 1;
    int EnemyCount = 0;
    std::int64_t TotalHp = 0;
    /// The most enemies that are on the field at once.
    int EnmeyExistNumLimited = 0;
    /// Whether any queue has been built yet.
    bool hasQueue = false;
    /// The base hit points of each ball planned, from which the queue is built.
    std::vector<int> EnemyLifeList;
    std::deque<std::shared_ptr<EnemyData>> EnemyDataList;

    std::shared_ptr<Volleron::LevelData> LevelData;
    std::shared_ptr<Volleron::TankData> TankData;
    /// This battle's own copies, whose entries its draws use up.
    std::shared_ptr<Volleron::BuffSetting> BuffSetting;
    std::shared_ptr<Volleron::FeatureSetting> FeatureSetting;
    /// The level's row of the test table; empty when it has none.
    Ref<const Level> LevelCfg;

private:
    GameMode Mode() const;
    /// The level being played; in the challenge, that of the current wave.
    int CurrentLevel() const;
    /// The challenge is as hard as the levels ten further on.
    int DifficultyLevel() const;
    int CountOfBalls() const;
    void InitEnmeyLifeAndLevel();
    int HpOfBall(int index) const;
    void InitEnemyFeautre();
    void InitEnemyDropBuff();
    void InitExcelLevelData();
    void ReadBallSizes();

    std::vector<EnemyExcelData> EnemyExcelDatas;
    /// The sizes of ball that may be drawn, in the table's order of ids, and their weights.
    std::vector<int> ballSizes;
    std::vector<int> ballSizeWeights;
};

}  // namespace fendrake::Volleron
