/*
 * Runs short fights and checks that balls, weapons, effects and lines which return to a pool carry
 * nothing into their next use. The usual path is to spawn something, give it a state such as a
 * lift or a touch mode, end it while that state is still in force, then spawn the same kind again
 * and look for leftovers. Where the proof rests on the very same object coming back, the test
 * checks its identity as well. A few tests cover starts, restarts and zero values instead.
 */
#include "battle/battle_test.h"
#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/behaviours/items/pickups.h"
#include "battle/behaviours/tasks/line_manager.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapons.h"
#include "battle/core/effects/blast_particle.h"
#include "battle/core/effects/fx_board.h"
#include "engine/assets/resources.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/platform/input.h"
#include "framework/core/scene/screen_space.h"

// A pooled object comes back as somebody else: nothing of one spawn may reach the next.
namespace fendrake::Volleron {
namespace {

void Hit(EnemyBase& ball, int damage) {
    ball.Health->Hit({Ref<CharacterBase>(GameModeBase::Ins()->Tank), ball, damage});
}

// The search starts at the parent of the effects board, so it also reaches effects that hang on
// other objects under that parent. Inactive ones are left out of the count, so an effect that is
// merely switched off counts as gone.
std::size_t LiveEffects() {
    std::size_t count = 0;
    for (const Ref<BlastParticle>& effect :
         FxBoard::Ins()->Owner().Parent()->GetComponentsInChildren<BlastParticle>()) {
        count += effect->Owner().IsActive() ? 1 : 0;
    }
    return count;
}

TEST_F(BattleTest, ABallThatLeftWithoutSplittingTakesNoMoreHitsOrHealing) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(3, 50));
    ball.Health->DieNoSplit();
    ASSERT_EQ(ball.Health->Hp, 0);
    EXPECT_FALSE(ball.Health->IsAlive());

    // Sampled after the death, so the comparison below isolates the late hit: had the 80 been
    // counted, the total would have moved.
    const std::int64_t damage = Game().Status->DamageCount;
    Hit(ball, 80);
    ball.Health->Restore({Ref<CharacterBase>(), ball, 30, true});
    RunFrames();
    EXPECT_EQ(ball.Health->Hp, 0);
    EXPECT_EQ(Game().Status->DamageCount, damage);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(BattleTest, ALiftEndsWithItsBallAndNeverRaisesTheNext) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(2, 50), {0, 0});
    ball.Get<EnemyMove>().Repulse(3);
    // Two frames let the lift begin but not finish, so the ball dies with part of it still to
    // come.
    RunFrames(2);
    ball.Health->DieNoSplit();
    RunFrames();

    EnemyBase& next = Drop(BallData(2, 50), {0, 0});
    // With a different object the fall below would prove nothing about a lift left over from the
    // first ball.
    ASSERT_EQ(&next, &ball) << "the pool should hand the same object out again";
    const float start = next.Owner().Position().y;
    RunFrames(20);
    EXPECT_LT(next.Owner().Position().y, start);
}

// Touch mode is set on the laser just before it goes back, and the second AddWeapon must return
// that same laser with the mode off.
TEST_F(BattleTest, ALaserBackFromItsPoolAimsAheadAgain) {
    StartSandbox();
    CharacterAttack& attack = *Tank().Attack;
    const Ref<WeaponLaser> laser =
        attack.AddWeapon(WeaponMountPointType::Main, WeaponGroup::Attach, WeaponType::Laser).As<WeaponLaser>();
    ASSERT_TRUE(laser);
    laser->SetTouchMode(true);
    attack.RemoveWeapon(laser);

    const Ref<WeaponBase> again = attack.AddWeapon(WeaponMountPointType::Main, WeaponGroup::Attach, WeaponType::Laser);
    EXPECT_EQ(again, Ref<WeaponBase>(laser));
    EXPECT_FALSE(laser->IsTouchMode());
}

// The barrage has to be running before the beam is added, and the list is read only after Leave,
// so a beam fired while the battle is torn down would show in it.
TEST_F(BattleTest, LeavingDuringABarrageFiresNoBeamOnTheWayOut) {
    StartSandbox();
    Tank().Buff->AddBuff(Resources::Load<BuffDataSetting>("Buffs/Barrage"));
    // Taken up while the barrage holds the guns, the beam has never been fired.
    const Ref<WeaponLaser> laser = AddBeam(Tank());
    RunFrames();
    Leave();
    EXPECT_TRUE(laser->BulletList.empty());
}

TEST_F(BattleTest, EveryBeamRunsAndRipplesAtItsWeaponsRateOnAMaterialOfItsOwn) {
    StartSandbox();
    const Ref<WeaponLaser> laser = AddBeam(Tank());
    for (const int rate : {4, 7}) {
        // The beam is stopped before its rate changes and started again afterwards, so the checks
        // read beams begun at the new rate. A rate of 4 gives a texture speed of 4 and a wave
        // speed of 8; a rate of 7 gives 7 and 14.
        laser->ShootEnd();
        laser->SetOwnFigures(1, rate);
        laser->ShootStart();
        ASSERT_FALSE(laser->BulletList.empty());
        for (const Ref<BulletLaser>& beam : laser->BulletList) {
            const Material& look = *beam->LineRenderer->sharedMaterial;
            EXPECT_EQ(look.GetFloat(Material::kUvMoveSpeed), static_cast<float>(rate));
            EXPECT_EQ(look.GetFloat(Material::kWaveSpeed), static_cast<float>(2 * rate));
        }
    }
    // The loaded asset must still hold 20, which is neither 8 nor 14, so a beam that wrote to the
    // shared material instead of its own copy would be caught here.
    EXPECT_EQ(Resources::Load<Material>("Materials/Laser")->GetFloat(Material::kWaveSpeed), 20);
}

TEST_F(BattleTest, ASwitchedWeaponIsReplacedAndPooledOnce) {
    StartSandbox();
    CharacterAttack& attack = *Tank().Attack;
    attack.SetSubWeapon(true);
    ASSERT_EQ(attack.SubWeapons.size(), 2u);
    const Ref<WeaponBase> gun = attack.SubWeapons[0];

    const Ref<WeaponBase> spread = attack.SwitchWeapon(gun, WeaponType::Spread);
    ASSERT_TRUE(spread);
    EXPECT_EQ(attack.SubWeapons[0], spread);
    EXPECT_EQ(std::ranges::count(attack.SubWeapons, gun), 0);
    // The switch has already taken this gun off the tank, so removing it again must not put it
    // into the pool a second time.
    attack.RemoveWeapon(gun);

    attack.SwitchWeapon(spread, WeaponType::Gun);
    EXPECT_EQ(attack.GetWeapons(WeaponMountPointType::Sub1).size(), 1u);
    EXPECT_EQ(attack.SubWeapons.size(), 2u);
    EXPECT_EQ(attack.SubWeapons[0], gun);
    // The gun came out of the pool as the spread went in, so the spread alone is left. A gun
    // pooled twice would still be listed here while it is mounted.
    EXPECT_EQ(gun->WeaponPool->DeSpawnList, std::vector{spread});
}

TEST_F(BattleTest, TheTankIsArmedWithItsOwnBulletWithoutAnyEquipment) {
    StartLevel(1);
    const Ref<WeaponBase> gun = Tank().Attack->MainWeapon;
    ASSERT_TRUE(gun);
    ASSERT_TRUE(gun->BulletData);
    EXPECT_EQ(gun->BulletData->Type(), Tank().Data->GetBulletData()->Type());
}

TEST_F(BattleTest, APickupClearedUncollectedTakesItsGlowAlong) {
    StartSandbox();
    const Ref<BuffDataSetting> buff = Resources::Load<BuffDataSetting>("Buffs/Fire");
    ASSERT_TRUE(buff && buff->Effect);
    // Counted before the first pickup, so the checks below measure only the glow. Three rounds
    // show that clearing brings the count back each time instead of letting it creep up.
    const std::size_t before = LiveEffects();
    for (int round = 0; round < 3; ++round) {
        ItemBase::Drop<ItemBuff>("Item/Item_Collect_Buff", {0, 3, 0}, {}).SetData(buff);
        RunFrames();
        EXPECT_EQ(LiveEffects(), before + 1);
        VolleronScene::Ins()->ClearScene();
        RunFrames();
        EXPECT_EQ(LiveEffects(), before);
    }
}

// Each round calls Init once and OnSelectBuff twice, and the two seconds leave time for a second
// showing to turn up. Three rounds must therefore give 3 showings, not 6.
TEST_F(BattleTest, TheTankIsShownOnceHoweverOftenABuffIsChosen) {
    StartLevel(1);
    int shown = 0;
    VolleronScene::Ins()->OnTankShow += {this, [&] { ++shown; }};
    for (int choice = 0; choice < 3; ++choice) {
        VolleronScene::Ins()->Init(*Game().LevelData, Game().TankData);
        VolleronScene::Ins()->OnSelectBuff({});
        VolleronScene::Ins()->OnSelectBuff({});
        RunSeconds(2);
    }
    EXPECT_EQ(shown, 3);
    // The handler refers to a local counter, so it has to be taken off before the test returns.
    VolleronScene::Ins()->OnTankShow.RemoveAll(*this);
}

TEST_F(BattleTest, TheBarReadsNothingBeforeAnyBallIsPlanned) {
    StartLevel(1);
    // With both figures at zero a plain quotient would be 0 / 0, which is not a number and equals
    // nothing, so the bar needs an answer of its own for this case.
    Game().Status->TotalHp = 0;
    Game().Status->ScoreDamageCount = 0;
    EXPECT_EQ(Game().Status->Progress(), 0);
}

TEST_F(BattleTest, AnEndlessRestartShowsTheTankAtOnce) {
    Leave();
    VolleronScene::Ins()->Owner().SetActive(true);
    const auto level = std::make_shared<LevelData>(1);
    level->IsEndlessMode = true;
    GameModeBase::GetGameModeBase(GameMode::Endless)->GameInit(level, TankData::OfElement(5));
    // The restart follows GameInit with no frame between them, so it meets whatever the first
    // start still has under way. Afterwards the tank must be able to move and be fully opaque.
    Game().EndlessReStart();
    RunSeconds(2);
    EXPECT_TRUE(Tank().Move->Active);
    EXPECT_EQ(Tank().Model->Material->Color.a, 1);
}

TEST_F(BattleTest, AnInstantMoveLandsOnItsPointAtOnce) {
    // Duration is zero while a float height is set, so a path worked out by dividing by the
    // duration would break down. The asset is written before Resources::Load asks for it.
    WriteAsset("Battle/Trees/Instant.xml", R"(<BehaviourAsset><root><Sequence>
        <MoveAction Mode="PointToPoint" From="0.5 0.5" To="0.25 0.5" Duration="0" FloatHeight="1" FloatCount="2"/>
    </Sequence></root></BehaviourAsset>)");
    StartSandbox();
    const auto data = BallData(2, 100);
    data->Behavior = Resources::Load<BehaviourAsset>("Battle/Trees/Instant");
    ASSERT_TRUE(data->Behavior);
    EnemyBase& ball = Drop(data);
    RunFrames();
    const float width = Zanvo::ScreenSpace::WorldSpaceRightX() * 2;
    // Screen fractions count from the left edge and the world's x from the middle, so 0.25 lands
    // at (0.25 - 0.5) * width. With a width of 10 that is -2.5.
    EXPECT_NEAR(ball.Owner().Position().x, -width / 4, 0.01f);
    EXPECT_TRUE(std::isfinite(ball.Owner().Position().y));
}

TEST_F(BattleTest, ABulletLeavesNoBurnOnABallThatIsAlreadyDead) {
    StartSandbox();
    Tank().Buff->AddBuff(Resources::Load<BuffDataSetting>("Buffs/Fire"));
    Ref<BulletBase> burning;
    Tank().Attack->OnCreateBullet += {this, [&](BulletBase& bullet) {
                                          // Keeps the first bullet that carries an effect and
                                          // ignores later ones. The loop below stops as soon as it
                                          // has one, or after 600 frames.
                                          if (!burning && !bullet.Effect->EffectList.empty()) {
                                              burning = bullet;
                                          }
                                      }};
    Input::MovePointer({270, 300});
    Input::PressPointer();
    for (int frame = 0; frame < 600 && !burning; ++frame) {
        RunFrames();
    }
    Input::ReleasePointer();
    ASSERT_TRUE(burning);

    EnemyBase& ball = Drop(BallData(2, 50), {-3, 3});
    ball.Health->DieNoSplit();
    // The bullet must still carry its burn here, or the empty buff lists below would pass for the
    // wrong reason.
    ASSERT_FALSE(burning->Effect->EffectList.empty());
    burning->OnHit(ball, ball.Owner().Position());
    EXPECT_TRUE(ball.Buff->BuffList.empty());
    // The second look is at a fresh ball, which may be the dead one reused, so a burn that was
    // stored on the corpse would surface here.
    EXPECT_TRUE(Drop(BallData(2, 50), {-3, 3}).Buff->BuffList.empty());
}

TEST_F(BattleTest, ARushCutShortTakesItsLineAndTremblingAlong) {
    WriteAsset("Battle/Trees/Rush.xml", R"(<BehaviourAsset><root><Sequence>
        <RushAction Mode="Vertical" To="0.5 0.9" Duration="0.5" IsShowLine="true" TipBeforeRush="true" TipDuration="2">
          <TipShakeArgs PowerPos="0.3 0 0" ShakeRot="false" Count="18"/>
        </RushAction>
    </Sequence></root></BehaviourAsset>)");
    StartSandbox();
    const auto lines = [] {
        return std::ranges::count_if(FxBoard::Ins()->Owner().Parent()->GetComponentsInChildren<LineManager>(),
                                     [](const Ref<LineManager>& line) { return line->Owner().IsActive(); });
    };
    const std::ptrdiff_t before = lines();
    const auto data = BallData(2, 100);
    data->Behavior = Resources::Load<BehaviourAsset>("Battle/Trees/Rush");
    EnemyBase& rusher = Drop(data, {1, 2});
    // The tip lasts two seconds, so after half a second the line is on show and the ball is still
    // trembling when it is killed.
    RunSeconds(0.5f);
    ASSERT_EQ(lines(), before + 1);

    rusher.Health->DieNoSplit();
    RunFrames();
    EXPECT_EQ(lines(), before);
    EnemyBase& next = Drop(BallData(2, 100), {-1, 2});
    ASSERT_EQ(&next, &rusher);
    // With its own movement off, nothing but a tremble left over from the rusher could shift the
    // new ball, so its position must stay exactly equal.
    next.Move->Active = false;
    const Vec3 still = next.Owner().Position();
    RunSeconds(0.5f);
    EXPECT_EQ(next.Owner().Position(), still);
}

TEST_F(BattleTest, ABallShotWhileGlidingInLetsTheNextEnterAsUsual) {
    StartSandbox();
    // These balls go through SpawnEnemy rather than Drop, because the entrance itself is under
    // test.
    const auto entering = [] {
        const auto data = std::make_shared<EnemyData>();
        data->SetLevel(1);
        data->TotalHp = data->Hp = 50;
        return data;
    };
    EnemyBase& first = *VolleronScene::Ins()->SpawnEnemy(entering());
    RunFrames(3);
    // The collider is a trigger during the entrance, which makes it the sign that the first ball
    // dies partway in.
    ASSERT_TRUE(first.Model->Colliders.at(0)->isTrigger) << "it should still be gliding in";
    first.Health->DieNoSplit();
    RunFrames();

    EnemyBase& next = *VolleronScene::Ins()->SpawnEnemy(entering());
    ASSERT_EQ(&next, &first);
    RunSeconds(4);
    // Four seconds later the reused ball must have finished an entrance of its own: inside the
    // side edges, moving, and solid again.
    EXPECT_LT(std::abs(next.Owner().Position().x), Zanvo::ScreenSpace::WorldSpaceRightX());
    EXPECT_TRUE(next.Move->IsMoving);
    EXPECT_FALSE(next.Model->Colliders.at(0)->isTrigger);
}

}  // namespace
}  // namespace fendrake::Volleron
