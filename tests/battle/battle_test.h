#pragma once

#include "app/config/test_setting.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/enemy/enemy_health.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/modes/game_mode_base.h"
#include "battle/core/settings/battle_settings.h"
#include "battle/rules_test.h"

namespace fendrake::Volleron {

class WeaponLaser;

/// The real battlefield, without any window. A battle is over when its phase is Complete.
class BattleTest : public RulesTest {
protected:
    void SetUp() override;

    /// Leaves the last battle, and starts that level with the recommended tank or a weaker one, past its countdown.
    void StartLevel(int level, int tankLevelsShort = 0);
    /// Level 1 with an empty field that is never cleared, and a tank that cannot be hurt.
    void StartSandbox();
    void Leave();
    /// Lets the pilot play until the battle is over, or for that long; gives the seconds it took. Fails when a ball
    /// leaves the field.
    float Play(float seconds);

    static std::shared_ptr<EnemyData> BallData(int size, int hp);
    /// A ball that starts to fall from that point.
    static EnemyBase& Drop(const std::shared_ptr<EnemyData>& data, Vec2 position = {3, 3});
    /// The boss of level 10, at its entry point, with that tree.
    static EnemyBase& SpawnBoss(const Ref<BehaviourAsset>& tree);

    /// Time runs at full speed, and the tank fires, only while a finger is down. This one is above the middle of the
    /// field, where the tank stands from then on.
    void HoldFinger();
    /// A laser on the tank's main mount, active and armed with the beams of `setting`, but not shooting.
    static Ref<WeaponLaser> AddBeam(TankBase& tank, std::string_view setting = "Buffs/Bullets/Laser");

    static GameModeBase& Game() { return *GameModeBase::Ins(); }
    static TankBase& Tank() { return *Game().Tank; }
    static const std::vector<Ref<EnemyBase>>& Enemies() { return VolleronScene::Ins()->EnemyList; }
};

}  // namespace fendrake::Volleron
