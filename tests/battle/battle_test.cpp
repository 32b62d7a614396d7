/*
 * Loads the battlefield once per test and gives the steps that battle tests share: starting a
 * level or a sandbox, playing frames with the pilot, and placing balls, bosses and beams. The
 * steps work on the scene's and the game mode's single instances, so SetUp has to run first, and a
 * level must be started before anything is spawned or armed.
 */
#include "battle/battle_test.h"

#include "app/config/battle_tables.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapons.h"
#include "drive/pilot.h"
#include "engine/assets/resources.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace fendrake::Volleron {

void BattleTest::SetUp() {
    RulesTest::SetUp();
    Scene::Load("Battlefield");
    RunFrames(2);
}

// The finger is lifted first, so that a press does not carry over into the next battle.
void BattleTest::Leave() {
    Input::ReleasePointer();
    VolleronScene::Ins()->Owner().SetActive(false);
    RunFrames();
}

void BattleTest::StartLevel(int level, int tankLevelsShort) {
    Leave();
    VolleronScene::Ins()->Owner().SetActive(true);
    // Never goes below level 1: a recommended level of 3 with 5 levels short gives 1, not -2.
    const int tankLevel = std::max(GetRow<LevelInfoCfg>(level)->LvCannon - tankLevelsShort, 1);
    GameModeBase::GetGameModeBase(GameMode::Level)
        ->GameInit(std::make_shared<LevelData>(level), TankData::OfElement(tankLevel));
    Game().GameStart();
    while (Game().GamePhase != GamePhase::Gaming) {
        RunFrames();
    }
}

void BattleTest::StartSandbox() {
    StartLevel(1);
    Game().Status->EnmeyExistNumLimited = 0;
    TestSetting::Ins()->Invincible = true;
}

// The field is checked after every frame. Balls whose movement is off or at rest are skipped, and
// the top has no limit, since balls may come in from above. The time is counted in whole frames,
// so it can exceed `seconds` by less than one frame.
float BattleTest::Play(float seconds) {
    float played = 0;
    for (; played < seconds && Game().GamePhase == GamePhase::Gaming; played += kFrame) {
        drive::SteerTank();
        RunFrames();
        for (const Ref<EnemyBase>& enemy : Enemies()) {
            const Vec2 position = enemy->Owner().Position();
            if (enemy->Move->Active && enemy->Move->IsMoving && (std::abs(position.x) > 5.5f || position.y < -6.5f)) {
                ADD_FAILURE() << "a ball has escaped to " << position.x << ", " << position.y;
                return played;
            }
        }
    }
    return played;
}

std::shared_ptr<EnemyData> BattleTest::BallData(int size, int hp) {
    const auto data = std::make_shared<EnemyData>();
    data->SetLevel(size);
    data->TotalHp = data->Hp = hp;
    data->SpawnType = EnemySpawnType::EnemySplit;
    return data;
}

EnemyBase& BattleTest::Drop(const std::shared_ptr<EnemyData>& data, Vec2 position) {
    EnemyBase& ball = *VolleronScene::Ins()->SpawnEnemy(data);
    ball.Launch(position, {});
    return ball;
}

// The list is replaced by this one entry, so that SpawnEnemy without an argument takes the boss.
EnemyBase& BattleTest::SpawnBoss(const Ref<BehaviourAsset>& tree) {
    const BossLevelSetting& setting = *LevelSetting::Ins()->BossOf(10);
    const auto data = std::make_shared<BossData>();
    data->SetLevel(4);
    data->ID = setting.ID;
    data->Hp = setting.Hp;
    data->TotalHp = setting.Hp;
    data->SetTemplateObject(setting.BossTemplate);
    data->Behavior = tree;
    Game().Status->EnemyDataList = {data};
    return *VolleronScene::Ins()->SpawnEnemy();
}

void BattleTest::HoldFinger() {
    Input::MovePointer({270, 300});
    Input::PressPointer();
    RunSeconds(1);
}

Ref<WeaponLaser> BattleTest::AddBeam(TankBase& tank, std::string_view setting) {
    const Ref<WeaponLaser> laser =
        tank.Attack->AddWeapon(WeaponMountPointType::Main, WeaponGroup::Attach, WeaponType::Laser).As<WeaponLaser>();
    const auto beams = std::make_shared<BulletData>();
    beams->BulletType = BulletType::Laser;
    beams->LaserSetting = Resources::Load<BulletLaserSetting>(setting);
    beams->SkinName = tank.Data->BulletSkinName;
    laser->SetActive(true);
    laser->SetBullet(beams);
    return laser;
}

}  // namespace fendrake::Volleron
