#include "app/events/event_manager.h"
#include "app/events/events.h"
#include "battle/battle_test.h"
#include "battle/combatants/bullets/bullet_cartridges.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapons.h"
#include "battle/core/battle_pools.h"
#include "engine/assets/resources.h"

namespace fendrake::Volleron {
namespace {

constexpr int kStout = 100'000;

struct BarWatcher : Object {
    void OnRefresh(bool /*whole*/) { ++refreshes; }

    int refreshes = 0;
};

class BulletsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartSandbox();
    }

    /// A bullet of that kind from the tank's main gun, standing at `position`, as the gun would fire it.
    template <class T>
    static T& Fire(BulletType type, Vec2 position) {
        const std::shared_ptr<BulletData> data = Tank().Data->GetBulletData();
        data->BulletType = type;
        T& bullet = *BulletPool->Spawn<T>(data->TemplateObject(), Tank().GameTrans);
        bullet.Weapon = Tank().Attack->MainWeapon;
        bullet.Init(Tank(), data, {});
        bullet.Owner().SetPosition({position, 0});
        return bullet;
    }

    /// A ball that hangs where it is put.
    static EnemyBase& Hang(Vec2 position) {
        EnemyBase& ball = Drop(BallData(2, kStout), position);
        ball.Move->Active = false;
        return ball;
    }
};

TEST_F(BulletsTest, EveryHitOnABallRefreshesTheBarAndAReboundForgetsItsTargetWhenItGoes) {
    BarWatcher watcher;
    EventManager::Instance().AddListener(GameEvent::RefreshProgressBar, watcher, &BarWatcher::OnRefresh);
    EnemyBase& shielded = Hang({-2, 2});
    shielded.Health->SetInvincible(true);
    BulletBase& shot = Fire<BulletNormal>(BulletType::Normal, {-2, 0});
    shot.OnHit(shielded, shielded.Owner().Position());
    EXPECT_EQ(watcher.refreshes, 1);
    shot.OnHit(Tank(), Tank().Owner().Position());
    EXPECT_EQ(watcher.refreshes, 1);

    EnemyBase& next = Hang({3, 4});
    BulletRebound& rebound = Fire<BulletRebound>(BulletType::Rebound, {-2, 0});
    rebound.OnHit(shielded, shielded.Owner().Position());
    ASSERT_EQ(rebound.Move->Movement->Target, Ref<SceneObject>(next.Owner()));
    rebound.Despawn();
    EXPECT_EQ(rebound.Move->Movement->Type, MovementType::Normal);
    EXPECT_FALSE(rebound.Move->Movement->Target);
}

TEST_F(BulletsTest, AHomingBulletWhoseTargetDiesLooksForAnotherFromTheNextFrame) {
    EnemyBase& nearer = Hang({0, 2});
    EnemyBase& farther = Hang({0, 5});
    BulletMissile& missile = Fire<BulletMissile>(BulletType::Missile, {0, 0});
    RunFrames();
    ASSERT_EQ(missile.Move->Movement->Target, Ref<SceneObject>(nearer.Owner()));

    nearer.Health->DieNoSplit();
    RunFrames();
    EXPECT_FALSE(missile.Move->HasTrackTarget());
    EXPECT_FALSE(missile.Move->Movement->Target);
    RunFrames();
    EXPECT_EQ(missile.Move->Movement->Target, Ref<SceneObject>(farther.Owner()));
}

/// One straight beam from the tank's main mount, four ticks a second, and a ball in its way.
struct Upright {
    Ref<WeaponLaser> laser;
    BulletLaser& beam;
    EnemyBase& ball;
};

class BeamTest : public BulletsTest {
protected:
    Upright Aim() {
        WriteAsset("Buffs/Bullets/Upright.xml", R"(<BulletLaserSetting>
            <Lasers><Item LineWidth="0.4" MaxReflectCount="0"/></Lasers>
        </BulletLaserSetting>)");
        HoldFinger();
        Tank().Attack->AttackEnd();
        RunSeconds(1);
        const Ref<WeaponLaser> laser = AddBeam(Tank(), "Buffs/Bullets/Upright");
        laser->SetOwnFigures(1, 4);
        laser->ShootStart();
        EXPECT_EQ(laser->BulletList.size(), 1u);
        BulletLaser& beam = *laser->BulletList.front();
        beam.LayerMask = {};
        const Vec3 muzzle = laser->Muzzle->Position();
        EnemyBase& ball = Hang({muzzle.x, muzzle.y + 4});
        RunFrames();
        return {laser, beam, ball};
    }
};

TEST_F(BeamTest, ABeamLetsGoOfWhatIsDeadAfterItsTick) {
    const auto [laser, beam, ball] = Aim();
    RunSeconds(0.3f);
    ASSERT_LT(ball.Health->Hp, kStout);
    ball.Health->Hp = 0;
    RunSeconds(0.3f);
    // Back on its feet, but no longer in the beam's list: it is not hurt until it comes into the beam again.
    ball.Health->Hp = 50;
    RunSeconds(0.6f);
    EXPECT_EQ(ball.Health->Hp, 50);
}

TEST_F(BeamTest, ABeamKeepsItsFirstPaceAndAnOutlineFromItsEndAroundToItsEnd) {
    const auto [laser, beam, ball] = Aim();

    // Slowed in the middle of its flight, the gun still hurts at the rate it was fired with.
    laser->SetOwnFigures(1, 1);
    RunSeconds(2);
    EXPECT_NEAR(kStout - ball.Health->Hp, 8, 1);
    // Two thirds of a second in one frame: what is left over after its tick is kept for the ticks that follow.
    const int hurt = kStout - ball.Health->Hp;
    Tank().SetTimeScale(40);
    RunFrames();
    Tank().SetTimeScale(1);
    RunFrames(29);
    EXPECT_GE(kStout - ball.Health->Hp - hurt, 4);

    const std::vector<Vec3>& path = beam.LineRenderer->points;
    ASSERT_EQ(path.size(), 2u);
    const float axis = glm::length(Vec2(laser->Muzzle->Position() - laser->Owner().Position()));
    ASSERT_GT(std::abs(axis - 1), 0.05f);
    const Vec3 origin = path[0] + Normalized(path[1] - path[0]) * 0.1f;
    EXPECT_NEAR(glm::distance(path[1], origin), 100 * axis, 1e-3f);

    const Vec3 back = path[0] - path[1];
    const Vec3 side = Normalized(Vec3(back.y, -back.x, 0)) * 0.2f;
    const std::vector<Vec3> expected{path[1] - side, path[0] - side, path[0] + side, path[1] + side};
    const std::vector<Vec2>& outline = beam.Collider.As<PolygonCollider2D>()->points;
    ASSERT_EQ(outline.size(), expected.size());
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec3 corner = beam.Collider->Owner().TransformPoint(Vec3(outline[index], 0));
        EXPECT_NEAR(glm::distance(Vec2(corner), Vec2(expected[index])), 0, 1e-3f) << index;
    }
}

}  // namespace
}  // namespace fendrake::Volleron
