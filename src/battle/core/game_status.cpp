/*
 * Works out what a battle holds and keeps its score. Init copies the level's settings and, for an
 * ordinary or boss level, fills EnemyDataList at once; for the endless modes it only sets the wave
 * to 0, and StartWave must raise it before levels and hit points are worked out from it.
 * InitEnemyParam sizes the list, gives each ball its size and hit points, sums them into TotalHp,
 * then hands out features and buffs. Damage and healing feed counters for the battle and for the
 * wave, from which Progress is taken.
 */
#include "battle/core/game_status.h"

#include <numeric>

#include "app/config/battle_tables.h"
#include "app/config/test_setting.h"
#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/core/tables/ball_data.h"
#include "engine/core/log.h"
#include "engine/reflect/cloner.h"

namespace fendrake::Volleron {

namespace {

namespace RandUtil = Zanvo::RandUtil;

// An endless wave's balls fall into six groups, which take these shares of the balls and of the hit points.
constexpr std::array kNumRate{0.2f, 0.15f, 0.2f, 0.25f, 0.199f, 0.001f};
// Both tables add up to 1. The last group has a thousandth of the balls but a fifth of the hit
// points, which makes for one very tough ball at the end.
constexpr std::array kHpRate{0.1f, 0.15f, 0.15f, 0.15f, 0.25f, 0.2f};

// Levels added to the challenge's difficulty, above the level it shows as current.
constexpr int kChallengeLead = 10;
constexpr int kUsualExistLimit = 3;
constexpr int kOpeningBallSize = 2;
constexpr int kBossSize = 4;
constexpr std::size_t kFeatureCandidates = 3;
// How many balls get a feature, and how many more drop a buff: one, and none.
constexpr std::array kExtraBallCounts{0, 1, 2, 3};
constexpr std::array kFeatureBallWeights{0.f, 1.f, 0.f, 0.f};
constexpr std::array kDropBuffBallWeights{1.f, 0.f, 0.f, 0.f};

/// Counters stop at the ends of their range rather than turn over.
template <std::integral Integer>
void Add(Integer& counter, double amount) {
    counter = Truncate<Integer>(static_cast<double>(counter) + amount);
}

int ExistLimitAt(int level) {
    const auto row = GetRow<LevelInfoCfg>(level);
    return row ? row->EnemyCount : kUsualExistLimit;
}

}  // namespace

void GameStatus::Init(std::shared_ptr<Volleron::LevelData> level, std::shared_ptr<Volleron::TankData> tank) {
    LevelData = std::move(level);
    TankData = std::move(tank);
    // Comes after LevelData is set, whose index it reads, and before the exist limit, which may
    // come from the row it loads.
    InitExcelLevelData();
    ReadBallSizes();
    // These are clones, so changes made during a battle do not reach the level's own settings.
    BuffSetting = CloneData(*LevelData->Buff);
    FeatureSetting = CloneData(*LevelData->Feature);
    EnmeyExistNumLimited = TestSetting::Ins()->LevelExcelConfig && LevelCfg ? LevelCfg->EnmeyExistNumLimited
                                                                            : ExistLimitAt(LevelData->LevelIndex);
    if (Mode() != GameMode::Level) {
        EndlessWave = 0;
        if (Mode() == GameMode::Endless) {
            EnmeyExistNumLimited = kUsualExistLimit;
        }
    } else if (LevelData->IsBossLevel()) {
        InitBossParam();
    } else {
        InitEnemyParam();
    }
}

void GameStatus::ReadBallSizes() {
    ballSizes.clear();
    ballSizeWeights.clear();
    const BallSizeCfg& table = *GetConfig<BallSizeCfg>();
    for (int id = 1; id <= table.Count(); ++id) {
        // Ids start at 1 and gaps are skipped. Both lists grow together, because the weighted draw
        // pairs them by index.
        if (const Ref<const BallSize> row = table[id]) {
            ballSizes.push_back(row->size);
            ballSizeWeights.push_back(row->weight);
        }
    }
}

GameMode GameStatus::Mode() const {
    if (LevelData->IsEndlessMode) {
        return GameMode::Endless;
    }
    return LevelData->IsNewEndlessMode ? GameMode::NewEndLess : GameMode::Level;
}

int GameStatus::CurrentLevel() const {
    // Waves count from 1: with a StartLevelID of 101, wave 3 is level 103. In wave 0 the result is
    // one below the start.
    return LevelData->IsNewEndlessMode ? ChallengeChapter().StartLevelID + EndlessWave - 1 : LevelData->LevelIndex;
}

int GameStatus::DifficultyLevel() const {
    return CurrentLevel() + (LevelData->IsNewEndlessMode ? kChallengeLead : 0);
}

void GameStatus::InitFeatureAndBuff() {
    LevelData->LevelIndex = CurrentLevel();
    FeatureSetting = CloneData(*ChallengeChapter().GetFeatureSetting(CurrentLevel()));
    EnmeyExistNumLimited = ExistLimitAt(DifficultyLevel());
}

int GameStatus::CountOfBalls() const {
    // The first source that applies wins: the test's count, the endless setting, the level's row,
    // and last the formula. At level 100 the formula gives 7.9 + 12, rounded down to 19, and the
    // roll is taken around that.
    if (const TestSetting& test = *TestSetting::Ins(); test.TestLevel && test.EnemyCount > 0) {
        return test.EnemyCount;
    }
    if (Mode() == GameMode::Endless) {
        return GeneralSetting::Ins()->EndlessWaveEnmeyNmuber;
    }
    if (const auto row = GetRow<LevelInfoCfg>(DifficultyLevel())) {
        return row->Count;
    }
    const int usual = FloorToInt(std::pow(static_cast<float>(CurrentLevel()), 0.45f) + 12);
    return RandUtil::RandInt(usual - 1, usual + 2);
}

void GameStatus::InitEnmeyLifeAndLevel() {
    EnemyLifeList.clear();
    if (TestSetting::Ins()->LevelExcelConfig) {
        std::ranges::transform(EnemyExcelDatas, std::back_inserter(EnemyLifeList), &EnemyExcelData::Hp);
        return;
    }
    // Outside endless mode the entries stay 0 and just their number matters, since HpOfBall
    // supplies the hit points. A negative count becomes an empty list.
    EnemyLifeList.resize(std::max(CountOfBalls(), 0));
    if (Mode() == GameMode::Endless) {
        // The wave is worth this many seconds of the tank's damage: 30 for wave 1, 35 for wave 2
        // and about 76 for wave 5.
        const float seconds = std::pow(static_cast<float>(EndlessWave - 1), 1.6f) * 5 + 30;
        InitEnmeyLife(EnemyLifeList, Truncate<std::int64_t>(seconds * static_cast<float>(TankData->DPS())));
    }
}

void GameStatus::InitEnmeyLife(std::span<int> lives, std::int64_t total) {
    const auto share = [total](std::size_t group) {
        return Truncate<std::int64_t>(kHpRate[group] * static_cast<float>(total));
    };
    // Up to six balls take one share each and the last takes what is left: three balls over 1000
    // get 100, 150 and 750. Every ball gets at least 1, so a tiny total may be exceeded.
    if (lives.size() <= kHpRate.size()) {
        std::int64_t left = total;
        for (std::size_t ball = 0; ball < lives.size(); ++ball) {
            lives[ball] =
                Truncate(static_cast<double>(std::max<std::int64_t>(ball + 1 < lives.size() ? share(ball) : left, 1)));
            left -= share(ball);
        }
        return;
    }
    float passed = 0;
    for (std::size_t group = 0, first = 0; group < kNumRate.size() && first < lives.size(); ++group) {
        passed += kNumRate[group];
        // Larger waves are cut into groups, each shared out by a further call. For 30 balls the
        // groups end at 5, 10, 15, 23, 28 and 29. The max gives a group at least one ball, even
        // when rounding puts its end before its start.
        const auto last = std::max(first, FloorToInt<std::size_t>(passed * static_cast<float>(lives.size() - 1)));
        InitEnmeyLife(lives.subspan(first, last - first + 1), share(group));
        first = last + 1;
    }
}

// Sums a ball and all the pieces it splits into, two from each, down through its sizes. For 5 hit
// points and size 3 that is 5, then 2 pieces of 2, then 4 of 1: 13 in all. A piece of 1 stays at 1
// rather than halving to 0.
std::int64_t GameStatus::GetEnemyHP(int hp, int size) {
    std::int64_t total = hp;
    for (int generation = 1, piece = hp; generation < size; ++generation) {
        piece = piece == 1 ? 1 : piece / 2;
        Add(total, std::ldexp(piece, generation));
    }
    return total;
}

/// The balls of a level come in swells, the first always an easy one.
int GameStatus::HpOfBall(int index) const {
    const int level = DifficultyLevel();
    // Levels beyond the table use its last row.
    const int ballMaxHp = GetRow<LevelInfoCfg>(std::min(level, GetConfig<LevelInfoCfg>()->Count()))->BallMaxHp;
    const auto peak = static_cast<float>(Truncate(BallData::GetData(level) * static_cast<float>(ballMaxHp)));
    const auto place = static_cast<float>(index);
    const auto count = static_cast<float>(EnemyCount);
    // Runs between 0 and 0.5 of the peak, about three times over a level. With 20 balls, index 2
    // is at the bottom and index 5 close to the top.
    const float swell = 0.25f - 0.25f * std::cos((place - 2) * 20 / count);
    const int hp = Truncate(RandUtil::RandFloat(0.95f, 1.05f) * peak * swell + place / count / 1.5f);
    // The first ball has exactly as many hit points as the difficulty level, and no later one has
    // fewer.
    return index == 0 ? level : std::max(hp, level);
}

void GameStatus::InitEnemyParam() {
    InitEnmeyLifeAndLevel();
    // Must be set before the loop, as HpOfBall divides by it.
    EnemyCount = static_cast<int>(EnemyLifeList.size());
    EnemyDataList.clear();
    hasQueue = true;
    TotalHp = 0;
    for (int index = 0; index < EnemyCount; ++index) {
        EnemyData& ball = *EnemyDataList.emplace_back(std::make_shared<EnemyData>());
        ball.SetLevel(RandUtil::Random(ballSizes, ballSizeWeights));
        ball.Hp = Mode() == GameMode::Endless ? EnemyLifeList[index] : HpOfBall(index);
        // The first and last balls get a fixed size. This precedes GetEnemyHP, whose total depends
        // on the size.
        if (Mode() != GameMode::Endless && (index == 0 || index == EnemyCount - 1)) {
            ball.SetLevel(kOpeningBallSize);
        }
        ball.AllowSplit = true;
        ball.InheritFeature = true;
        const std::int64_t whole = GetEnemyHP(ball.Hp, ball.Level());
        ball.TotalHp = Truncate(static_cast<double>(whole));
        // Adds the 64-bit figure, not the ball's own total, which stops at the range of an int.
        Add(TotalHp, static_cast<double>(whole));
    }
    InitEnemyFeautre();
    InitEnemyDropBuff();
    if (const TestSetting& test = *TestSetting::Ins(); test.TestFeature) {
        for (const auto& ball : EnemyDataList) {
            ball->AddFeatures(std::array{test.Feature.As<FeatureBase>()});
        }
    }
}

/// The toughest balls get a feature, and a buff to drop.
void GameStatus::InitEnemyFeautre() {
    std::vector<std::size_t> order(EnemyDataList.size());
    std::iota(order.begin(), order.end(), 0);
    // Picks the three toughest, then returns them to queue order before cutting to the number
    // drawn, so the earliest of them wins. With hit points 10, 80, 30, 90 and 70 the candidates
    // are 1, 3 and 4, and ball 1 gets the feature.
    std::ranges::stable_sort(order, std::greater(), [this](std::size_t index) { return EnemyDataList[index]->Hp; });
    order.resize(std::min(order.size(), kFeatureCandidates));
    std::ranges::sort(order);
    order.resize(std::min<std::size_t>(order.size(), RandUtil::Random(kExtraBallCounts, kFeatureBallWeights)));
    for (const std::size_t index : order) {
        const Ref<FeatureEnemyData> feature = FeatureSetting->GetData(Mode(), true);
        if (!feature) {
            continue;
        }
        EnemyData& ball = *EnemyDataList[index];
        feature->ApplyTo(ball);
        if (feature->Level != 0 && feature->Level != ball.Level()) {
            ball.SetLevel(feature->Level);
            // A ball and its pieces hold about its size times its own hit points, so this division
            // keeps the whole nearly the same: 300 at size 2 becomes 150, then two pieces of 75.
            // Level 0 leaves the size alone.
            ball.Hp = ball.TotalHp / feature->Level;
        }
        if (const Ref<BuffDataSetting> buff = BuffSetting->GetData(Mode(), true)) {
            if (Mode() != GameMode::NewEndLess) {
                ball.DropBuffs.push_back(buff);
            }
            // A ball that does not split has no pieces to share the total with, so it carries all
            // of it.
            ball.Hp = ball.AllowSplit ? ball.Hp : ball.TotalHp;
        }
    }
}

/// Spreads further buffs evenly over the queue.
void GameStatus::InitEnemyDropBuff() {
    const int carriers = RandUtil::Random(kExtraBallCounts, kDropBuffBallWeights);
    for (int carrier = 1; carrier <= carriers && !EnemyDataList.empty(); ++carrier) {
        const float place = static_cast<float>(carrier) / static_cast<float>(carriers + 1);
        // Three carriers among 20 balls would be numbers 5, 10 and 15. The fraction stays below 1,
        // so the index stays inside the queue.
        EnemyData& ball = *EnemyDataList[Truncate(place * static_cast<float>(EnemyDataList.size()))];
        if (const Ref<BuffDataSetting> buff = BuffSetting->GetData(Mode(), true);
            buff && Mode() != GameMode::NewEndLess) {
            ball.DropBuffs.push_back(buff);
        }
    }
}

void GameStatus::InitBossParam() {
    EnemyLifeList.clear();
    const BossLevelSetting& setting = *LevelData->BossSetting;
    const auto boss = std::make_shared<BossData>();
    boss->SetLevel(kBossSize);
    boss->ID = setting.ID;
    boss->Hp = setting.Hp;
    boss->TotalHp = setting.Hp;
    // The boss is the whole queue, and its pieces are not counted: the total is its own hit
    // points.
    TotalHp = setting.Hp;
    boss->SetTemplateObject(setting.BossTemplate);
    boss->Behavior = setting.Behavior;
    boss->AddFeatures(setting.Features);
    EnemyDataList = {boss};
    hasQueue = true;
}

/// Reads "[size,hp];[size,hp]". Every battle reads its row, though only a test uses the balls.
void GameStatus::InitExcelLevelData() {
    EnemyExcelDatas.clear();
    try {
        LevelCfg = GetRow<fendrake::LevelCfg>(LevelData->LevelIndex);
        std::string list = LevelCfg->EnemyData;
        std::erase_if(list, [](char character) { return character == '[' || character == ']'; });
        for (const std::string_view ball : Split(list, ';')) {
            const std::vector<std::string_view> numbers = Split(ball, ',');
            // A missing or malformed number throws and ends the reading with a warning; balls read
            // before it stay in the list. "[2,30];[3,50]" gives two balls, of sizes 2 and 3.
            EnemyExcelDatas.push_back(
                {ParseNumber<int>(numbers.at(0)).value(), ParseNumber<int>(numbers.at(1)).value()});
        }
    } catch (const std::exception&) {
        Log::Warning("Level Cfg Load Fail!");
    }
}

void GameStatus::GetGift() {
    // Worked out before the gift is added, so 50 collected brings 100 more and makes 150. A second
    // call would triple the new sum again.
    GiftGolds = 2 * CollectGold;
    GiftDiamonds = RandUtil::RandInt(5, 20) + CurrentLevel() / 5 + 10;
    CollectGold += GiftGolds;
    CollectDiamond += GiftDiamonds;
}

float GameStatus::Progress() const {
    // A level is measured over the whole battle, the endless modes over the current wave. Healing
    // lowers the figure, and an empty total gives 0 instead of a division by zero.
    const std::int64_t done = Mode() == GameMode::Level ? ScoreDamageCount : ScoreWaveDamageCount;
    return TotalHp == 0 ? 0 : static_cast<float>(static_cast<double>(done) / static_cast<double>(TotalHp));
}

void GameStatus::CountDamage(int damage) {
    Add(DamageCount, damage);
    Add(WaveDamageCount, damage);
    // The score counters are net of healing, the damage counters are not: 30 dealt and 10 restored
    // leave DamageCount at 30 and ScoreDamageCount at 20.
    CountRestore(-damage);
}

void GameStatus::CountRestore(int amount) {
    Add(ScoreDamageCount, -amount);
    Add(ScoreWaveDamageCount, -amount);
}

void GameStatus::StartWave() {
    ++EndlessWave;
    // The battle-wide counters run on from wave to wave.
    WaveDamageCount = 0;
    ScoreWaveDamageCount = 0;
}

}  // namespace fendrake::Volleron
