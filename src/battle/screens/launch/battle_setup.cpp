/*
 * Turns a mode and the player's state into a running battle. Start builds the tank and hands it to
 * the entry for the mode, which settles the level, marks it where needed and passes both to Begin.
 * The switches in TestSetting can replace the level, the tank or both, and a test tank also brings
 * buffs of its own shortly after the start.
 */
#include "battle/screens/launch/battle_setup.h"

#include "app/config/test_setting.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "framework/core/util/list_extension.h"
#include "shop/table/game_model.h"

namespace fendrake::BattleSetup {
namespace {

using namespace Volleron;

constexpr float kTestBuffDelay = 0.2f;

int NextLevel() {
    const TestSetting& test = *TestSetting::Ins();
    return test.TestLevel ? test.TestLevelID : GetModel<LevelModel>().GetLevel();
}

// GameInit has to come first, as it hands over the level and the tank with which GameStart sets
// off.
void Begin(GameMode mode, std::shared_ptr<LevelData> level, std::shared_ptr<TankData> tank) {
    const Ref<GameModeBase> game = GameModeBase::GetGameModeBase(mode);
    game->GameInit(std::move(level), std::move(tank));
    game->GameStart();
}

// The props in use come along in either case, whereas the laser setting is replaced for a test
// tank alone.
std::shared_ptr<TankData> PlayersTank() {
    const TestSetting& test = *TestSetting::Ins();
    const auto tank = TankData::OfElement(test.TestTank ? test.TestTankID : GetModel<GameModel>().NowTankLevel);
    tank->Props = PropController::Ins().GetUsingProps();
    if (test.TestTank) {
        tank->LaserSetting = test.LaserSetting.As<BulletLaserSetting>();
    }
    return tank;
}

/// A test prop is the buff that the prop settings list for its type and level.
Ref<BuffDataSetting> TestPropBuff(int type, int level) {
    const PropSetting& props = *PropSetting::Ins();
    const OrderedMap<PropType, std::vector<Ref<BuffDataSetting>>> byType{{PropType::Shield, props.Shiled},
                                                                         {PropType::FiringRateUp, props.FiringRateUp},
                                                                         {PropType::PowerUp, props.PowerUp},
                                                                         {PropType::SpreadBullet, props.SpreadBullet}};
    const auto found = byType.find(static_cast<PropType>(type));
    // Levels count from 1 and the list from 0, so level 3 reads index 2. A type outside the four
    // above gives null.
    return found == byType.end() ? nullptr : Zanvo::IListExtension::AtOrDefault(found->second, level - 1);
}

void AddTestBuffs() {
    const TestSetting& test = *TestSetting::Ins();
    // The tank is looked up when the delay ends, not when it is set, so a mode with a tank must be
    // in place at that moment.
    CharacterBuff& buffs = *GameModeBase::Ins()->Tank->Buff;
    buffs.AddBuff(TestPropBuff(test.TankProp1, test.TankProp1Level));
    buffs.AddBuff(TestPropBuff(test.TankProp2, test.TankProp2Level));
    for (const Ref<Asset>& buff : test.TankBuffs) {
        buffs.AddBuff(buff.As<BuffDataSetting>());
    }
}

}  // namespace

void Start(GameMode mode) {
    switch (mode) {
        case GameMode::Endless:
            GameStartEndless(PlayersTank());
            break;
        case GameMode::NewEndLess:
            GameStartNewEndless(PlayersTank());
            break;
        case GameMode::Level:
            GameStartLevel(std::make_shared<LevelData>(NextLevel()), PlayersTank());
            break;
    }
    // The tank switch alone decides this: a test level played with the player's own tank gets no
    // test buffs. Nor does a battle begun through one of the functions below without passing
    // through Start.
    if (TestSetting::Ins()->TestTank) {
        GameModeBase::Ins()->Delay(AddTestBuffs, kTestBuffDelay, true);
    }
}

void GameStartLevel(std::shared_ptr<LevelData> level, std::shared_ptr<TankData> tank) {
    Begin(GameMode::Level, std::move(level), std::move(tank));
}

void GameStartEndless(std::shared_ptr<TankData> tank) {
    // The same level that a level battle would play next, test level included. The flag goes on
    // before Begin, so that GameInit already sees it.
    const auto level = std::make_shared<LevelData>(NextLevel());
    level->IsEndlessMode = true;
    Begin(GameMode::Endless, level, std::move(tank));
}

void GameStartNewEndless(std::shared_ptr<TankData> tank) {
    // Starts from the chapter's own first level instead of NextLevel, so the test level has no
    // effect here.
    const auto level = std::make_shared<LevelData>(ChallengeChapter().StartLevelID);
    level->IsNewEndlessMode = true;
    Begin(GameMode::NewEndLess, level, std::move(tank));
}

}  // namespace fendrake::BattleSetup
