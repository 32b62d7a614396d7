/*
 * Puts buffs on the tank and on balls in a running sandbox battle and checks what they change, for
 * how long, and what stays behind when they go. Most tests load a buff by name, hand it over
 * through the target's buff container, let frames run and compare a figure such as health, time
 * scale or weapon count with its earlier value. Where the shipped assets don't fit, a test writes
 * its own before the first load of that name. Listeners that capture a test's local variables are
 * taken off before those variables go.
 */
#include "app/events/event_manager.h"
#include "battle/battle_test.h"
#include "battle/behaviours/buffs/bullet_buffs.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/parts/character_parts.h"
#include "battle/combatants/weapons/character_attack.h"
#include "battle/combatants/weapons/weapons.h"
#include "battle/core/effects/blast_particle.h"
#include "battle/loadout/prop_controller.h"

namespace fendrake::Volleron {
namespace {

// Hit points high enough that a ball outlives the damage in these tests, so that the harm done can
// be read as the difference from this number.
constexpr int kStout = 100'000;

// Notes, at the moment the event arrives, whether the lent weapon is already shooting. Looking
// after the buff has been given could not tell which came first. `attack` must be set before the
// event can fire, since the handler reads through it.
struct UseWatcher : Object {
    void OnUse() {
        ++uses;
        firing = !attack->TempWeapons.empty() && attack->TempWeapons.front()->IsShooting;
    }

    CharacterAttack* attack = nullptr;
    int uses = 0;
    bool firing = false;
};

class BuffsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartSandbox();
    }

    static Ref<BuffDataSetting> Asset(std::string_view name) {
        return Resources::Load<BuffDataSetting>(fmt::format("Buffs/{}", name));
    }
    // Offers the same asset `times` times in one call, then returns what the container holds under
    // its key. The result is null when the buff leaves nothing behind, as a shock does, so a
    // caller that reads it must know that the buff stays.
    static std::shared_ptr<BuffBase> Give(CharacterBase& target, std::string_view name, int times = 1) {
        target.Buff->AddBuffs(std::vector(times, Asset(name)));
        return target.Buff->GetBuff(Asset(name)->Key);
    }
    static CharacterAttack& Guns() { return *Tank().Attack; }

    // Stops after 1200 frames even if the buff is still active, so that an endless buff can't hang
    // the test. Holding the shared pointer keeps `Active` readable after the container has let the
    // buff go.
    void RunOut(const std::shared_ptr<BuffBase>& buff) {
        for (int frame = 0; frame < 1200 && buff->Active; ++frame) {
            RunFrames();
        }
    }
};

TEST_F(BuffsTest, TheContainerGoesKeyByKeyInTheOrderTheKeysWereFirstAskedAbout) {
    for (const char* key : {"First", "Second", "Odd"}) {
        WriteAsset(fmt::format("Buffs/{}.xml", key),
                   fmt::format(R"(<BuffDataSetting Key="{}" Type="PowerUpByValue" Mode="{}" OverlayLimit="3"/>)", key,
                               key == std::string_view("Odd") ? "4" : "OverlayMultiple"));
    }
    CharacterBuff& buffs = *Tank().Buff;
    // Asking is enough to give "Second" the first place among the keys, although nothing is stored
    // yet. That is why it is listed below ahead of both "First" buffs, the earlier of which was
    // added before it.
    EXPECT_FALSE(buffs.GetBuff("Second"));
    const std::shared_ptr<BuffBase> early = buffs.AddBuff(Asset("First"));
    const std::shared_ptr<BuffBase> second = buffs.AddBuff(Asset("Second"));
    const std::shared_ptr<BuffBase> late = buffs.AddBuff(Asset("First"));
    EXPECT_EQ(buffs.GetBuff(BuffType::PowerUpByValue), second);
    EXPECT_THAT(buffs.GetBuffs(BuffType::PowerUpByValue), testing::ElementsAre(second, early, late));

    // The count follows offers, not buffs held: "Odd", whose mode is 4, adds no buff, yet the
    // count goes up by one and the list stays at three.
    const int offered = buffs.EndlessBuffs[BuffType::PowerUpByValue];
    EXPECT_FALSE(buffs.AddBuff(Asset("Odd")));
    EXPECT_EQ(buffs.EndlessBuffs[BuffType::PowerUpByValue], offered + 1);
    EXPECT_EQ(buffs.BuffList.size(), 3u);

    std::vector<BuffBase*> removed;
    buffs.OnBuffRemoved += {this, [&](BuffBase& buff) { removed.push_back(&buff); }};
    buffs.RemoveBuff(BuffType::PowerUpByValue);
    // Keys are taken in the same order as before, but within a key the newest goes first: "late"
    // leaves before "early".
    EXPECT_THAT(removed, testing::ElementsAre(second.get(), late.get(), early.get()));
    EXPECT_TRUE(buffs.BuffList.empty());
    // The listener writes to the local `removed`, so it has to go before the test returns.
    buffs.OnBuffRemoved.RemoveAll(*this);
}

TEST_F(BuffsTest, EachChangesItsFigureAndLeavesWhatItShould) {
    using Figure = double (*)(CharacterBase&);
    const Figure weapons = [](CharacterBase& it) -> double {
        return std::ranges::count_if(it.Attack->Weapons, [](const auto& weapon) { return weapon->Active; });
    };
    const Figure pace = [](CharacterBase& it) -> double { return it.SelfTimeScale; };
    const Figure invincible = [](CharacterBase& it) -> double { return it.Health->IsInvincible; };
    // `added` is the change while the buff is held and `left` is what remains of it after removal,
    // zero unless given. Three offers of "Wingman", for example, add two followers, and both stay
    // when the buff goes.
    const struct {
        std::string_view buff;
        int offers;
        Figure figure;
        double added;
        double left = 0;
    } cases[] = {
        {"FireRate", 9, [](CharacterBase& it) -> double { return it.Attack->FiringRateUpRate; }, 1.5},
        {"FireRateFlat", 2, [](CharacterBase& it) -> double { return it.Attack->FiringRate(); }, 6},
        {"Overload", 1, [](CharacterBase& it) -> double { return it.Attack->FiringRate(); }, 0},
        {"Power", 2, [](CharacterBase& it) -> double { return it.Attack->PowerUpRate; }, 0.7},
        {"PowerFlat", 2, [](CharacterBase& it) -> double { return it.Attack->Power(); }, 6},
        {"Shrink", 3, [](CharacterBase& it) -> double { return it.Owner().LocalScale().x; }, -0.45},
        {"Gold", 1, [](CharacterBase&) -> double { return Game().IsGoldTime; }, 1},
        {"Shield", 2, [](CharacterBase& it) -> double { return it.Health->ShieldHp; }, 2},
        {"Invincible", 1, invincible, 1},
        {"Homing", 1, [](CharacterBase& it) -> double { return !!it.Attack->MainWeapon->MoveSetting.BuffValue(); }, 1},
        {"Barrage", 1, [](CharacterBase& it) -> double { return it.Attack->DisableWeapon; }, 1},
        {"TouchLaser", 1, [](CharacterBase& it) -> double { return it.Move->Active; }, -1},
        {"TouchLaser", 1, weapons, 1},
        {"Spread", 2, weapons, 1, 1},
        {"Spread", 3, [](CharacterBase& it) -> double { return it.Attack->GetWeapons<WeaponSpread>()[0]->Column; }, 3},
        {"SideGuns", 1, weapons, 2, 2},
        {"Missile", 2, weapons, 1, 1},
        {"Laser", 1, weapons, 1, 1},
        {"Rebound", 1, weapons, 1, 1},
        {"Wingman", 3, [](CharacterBase& it) -> double { return it.Get<TankControl>().Followers.size(); }, 2, 2},
        {"Enemy/Chilled", 3, pace, -0.5},
        {"Enemy/Frozen", 1, pace, -1},
        {"Enemy/Haste", 1, pace, 0.35},
        // Stacked, a haste speeds up a tank too, though it does nothing to one when it begins.
        {"Enemy/RisingHaste", 3, pace, 1.05},
        {"RisingHaste", 3, pace, 0.7},
        {"Enemy/Armour", 1, [](CharacterBase& it) -> double { return it.Health->ReduceDamageValue; }, 0.5},
        {"Enemy/Invincible", 1, invincible, 1},
    };
    // Both copies carry the same values, so the two rows differ only in their target. Three offers
    // of 0.35 give a ball 1.05, while the tank, which gains nothing from the first, gets 0.7.
    for (const char* path : {"Buffs/RisingHaste.xml", "Buffs/Enemy/RisingHaste.xml"}) {
        WriteAsset(path, R"(<BuffDataSetting Key="RisingHaste" Type="Shift" Mode="OverlaySelf" OverlayValue="true"
                                             OverlayLimit="5" Value="0.35" Assets="Buffs/Fx/Haste"/>)");
    }
    HoldFinger();
    for (const auto& [buff, offers, figure, added, left] : cases) {
        SCOPED_TRACE(buff);
        CharacterBase& target =
            buff.starts_with("Enemy/") ? static_cast<CharacterBase&>(Drop(BallData(2, kStout))) : Tank();
        // The tank is shared by the rows and keeps some of the weapons it was given, so a row
        // measures the change from its own start instead of an absolute figure.
        const double before = figure(target);
        Give(target, buff, offers);
        RunFrames(10);
        EXPECT_NEAR(figure(target) - before, added, 1e-5);
        target.Buff->RemoveAll();
        EXPECT_NEAR(figure(target) - before, left, 1e-5);
    }
    // Several rows stop or replace the guns for a while. Once all the buffs are gone, no active
    // weapon may be left idle.
    EXPECT_TRUE(std::ranges::all_of(Guns().Weapons, [](const auto& one) { return one->IsShooting || !one->Active; }));
}

TEST_F(BuffsTest, AnEffectRidesOnItsShareOfTheBullets) {
    HoldFinger();
    for (const char* name : {"Fire", "Ice", "Electric", "Repulse"}) {
        SCOPED_TRACE(name);
        const auto buff = std::static_pointer_cast<BuffBulletBase>(Give(Tank(), name));
        std::vector<bool> carries;
        Guns().OnCreateBullet +=
            {this, [&](BulletBase& bullet) { carries.push_back(!bullet.Effect->EffectList.empty()); }};
        // Waits for one full round of `BulletEffectRate` bullets, for at most 600 frames.
        for (int frame = 0; frame < 600 && std::ssize(carries) < buff->BulletEffectRate; ++frame) {
            RunFrames();
        }
        // A frame can create several bullets, so the surplus is cut off. With a rate of 10 and 12
        // bullets seen, the last two would otherwise distort the share.
        carries.resize(buff->BulletEffectRate);
        EXPECT_EQ(std::ranges::count(carries, true), buff->BulletEffectNum);
        EXPECT_NEAR(static_cast<float>(buff->BulletEffectNum) / carries.size(), buff->Value, 0.1f);

        Tank().Buff->RemoveAll();
        // Bullets made under the buff are forgotten, so the check below concerns only those
        // created after its removal.
        carries.clear();
        RunSeconds(1);
        EXPECT_THAT(carries, testing::Each(false));
        // `carries` ends with this pass of the loop, and the listener holds a reference to it.
        Guns().OnCreateBullet.RemoveAll(*this);
    }
}

TEST_F(BuffsTest, BurnsHealsAndBombsChangeHealth) {
    EnemyBase& ball = Drop(BallData(2, 1000));
    Give(Tank(), "Bomb");
    // The bomb takes half of the 1000 hit points, and the heal then gives back 41, which makes
    // 541. No frame runs between these steps, so nothing else can change the health.
    EXPECT_EQ(ball.Health->Hp, 500);
    Give(ball, "Enemy/Heal");
    EXPECT_EQ(ball.Health->Hp, 541);
    ball.Buff->RemoveAll();

    RunOut(Give(ball, "Enemy/Burning"));
    // Burning costs eight equal bites, each a tenth of the tank's DPS in whole numbers and at
    // least 1. A DPS of 57 would give bites of 5 and a loss of 40.
    EXPECT_EQ(541 - ball.Health->Hp, 8 * std::max(Tank().Data->DPS() / 10, 1));
    EXPECT_THAT(Tank().Buff->BuffList, testing::IsEmpty());
}

TEST_F(BuffsTest, AShockReachesTheNearestTwoAndNoBallThatComesAfterThem) {
    // The others stand 1, 2 and 3 away from the struck ball, so the nearest two are `near` and
    // `dying`.
    EnemyBase& struck = Drop(BallData(1, kStout), {0, 4});
    EnemyBase& near = Drop(BallData(1, kStout), {1, 4});
    EnemyBase& dying = Drop(BallData(1, kStout), {-2, 4});
    EnemyBase& third = Drop(BallData(1, kStout), {3, 4});

    EXPECT_FALSE(Give(struck, "Enemy/Shock"));
    // The second target dies after the shock was given but before time runs on. The newcomer in
    // its place must not take the hit meant for it, and the hit must not pass to the third ball
    // either.
    dying.Health->DieNoSplit();
    EnemyBase& successor = Drop(BallData(1, kStout), {-2, 4});
    RunSeconds(1);
    EXPECT_LT(near.Health->Hp, kStout);
    for (const EnemyBase* spared : {&struck, &third, &successor}) {
        EXPECT_EQ(spared->Health->Hp, kStout);
    }
}

TEST_F(BuffsTest, AFreezeHoldsNewcomersAndWaitsForLowBallsToRise) {
    Give(Tank(), "Freeze");
    EnemyBase& low = Drop(BallData(3, kStout), {3, -4});
    // The ball arrives after the freeze was given and is lifted from -4 to 3. Within two frames it
    // has to be held, so the freeze must look out for newcomers and not just stop the balls
    // present at its start.
    low.Owner().SetPosition({3, 3, 0});
    RunFrames(2);
    EXPECT_NEAR(low.SelfTimeScale, 0, 1e-5);

    Tank().Buff->RemoveAll();
    // Taking the buff off the tank frees the ball at once, without a frame in between.
    EXPECT_NEAR(low.SelfTimeScale, 1, 1e-5);
    low.Owner().SetPosition({3, -4, 0});
    Give(low, "Enemy/Frozen");
    // Back at -4 the ball is too low: it has been given the freeze but still runs at full pace.
    EXPECT_NEAR(low.SelfTimeScale, 1, 1e-5);
}

TEST_F(BuffsTest, ABarrageStrikesItsNumberOfTimesWithoutSparks) {
    EnemyBase& ball = Drop(BallData(2, kStout));
    const std::shared_ptr<BuffBase> barrage = Give(Tank(), "Barrage");
    // The trailing space ends the name, so that an effect whose longer name merely starts the same
    // way is not taken for a spark.
    const std::string spark = FxSetting::Ins()->BulletHit->Name() + " ";
    bool sparked = false;
    for (int frame = 0; frame < 1200 && barrage->Active; ++frame) {
        RunFrames();
        // Looked for in each frame and remembered, because a spark could come and go long before
        // the barrage ends.
        sparked = sparked || std::ranges::any_of(FxBoard::Ins()->Owner().ChildList(), [&](const auto& child) {
                      return child->IsActive() && child->Name().starts_with(spark);
                  });
    }
    // The barrage switches the tank's own weapons off, so the ball's whole loss is `Param2` times
    // `Param1` hits of the tank's power.
    EXPECT_EQ(kStout - ball.Health->Hp, barrage->Param2 * barrage->Param1 * Guns().Power());
    EXPECT_FALSE(sparked);
}

TEST_F(BuffsTest, ATouchLaserIsLentWhateverTheBulletAndAnnouncedOnceItFires) {
    UseWatcher watcher;
    watcher.attack = &Guns();
    EventManager::Instance().AddListener("PropUse", watcher, &UseWatcher::OnUse);
    HoldFinger();
    Give(Tank(), "TouchLaser");
    EXPECT_EQ(watcher.uses, 1);
    // The event must come after the lent weapon has started: a listener that looks at the tank on
    // hearing it finds the weapon firing.
    EXPECT_TRUE(watcher.firing);
    Tank().Buff->RemoveAll();

    WriteAsset("Buffs/TouchGun.xml", R"(<BuffDataSetting Key="TouchGun" Type="WeaponLaserTouchMode" Value="1"/>)");
    Give(Tank(), "TouchGun");
    ASSERT_EQ(Guns().TempWeapons.size(), 1u);
    // The lent weapon is a laser even though this asset asks for bullet 1. Until the buff goes,
    // the tank can't move; removal gives back both movement and the main gun in the same call.
    EXPECT_EQ(Guns().TempWeapons[0]->Type(), WeaponType::Laser);
    EXPECT_FALSE(Tank().Move->Active);
    Tank().Buff->RemoveAll();
    EXPECT_TRUE(Guns().TempWeapons.empty());
    EXPECT_TRUE(Tank().Move->Active);
    EXPECT_TRUE(Guns().MainWeapon->IsShooting);
}

TEST_F(BuffsTest, AFanBuffRestsTheTriggerWhileItTakesUpTheFans) {
    WriteAsset("Buffs/WideSpread.xml",
               R"(<BuffDataSetting Key="WideSpread" Type="AdditionalBulletSpread" Value="1" Param1="1"/>)");
    HoldFinger();
    Give(Tank(), "Spread");
    const Ref<WeaponLaser> laser = AddBeam(Tank());
    laser->ShootStart();
    RunSeconds(1);
    ASSERT_FALSE(laser->BulletList.empty());
    // The beam must have grown before the second buff arrives, or a width of zero later would
    // prove nothing.
    ASSERT_GT(laser->BulletList.front()->LineRenderer->width, 0);

    Give(Tank(), "WideSpread");
    ASSERT_FALSE(laser->BulletList.empty());
    // No frame has run since the buff was given, so a width of zero can only come from beams
    // started anew while it was being added.
    EXPECT_EQ(laser->BulletList.front()->LineRenderer->width, 0) << "the beams should have started again";
}

TEST_F(BuffsTest, InvincibilityLastsUntilTheLastOfTwoEnds) {
    const std::shared_ptr<BuffBase> first = Give(Tank(), "Revive");
    Give(Tank(), "Invincible");
    Tank().Buff->RemoveBuff(*first);
    // Both buffs set the same flag, so the end of the first must not clear it while the second
    // still holds.
    EXPECT_TRUE(Tank().Health->IsInvincible);
}

TEST_F(BuffsTest, AWeaponBuffThatNamesNoWeaponLeavesTheGunsAsTheyAre) {
    HoldFinger();
    const Ref<WeaponBase> main = Guns().MainWeapon;
    const std::vector<Ref<WeaponBase>> sides = Guns().SubWeapons;
    const std::size_t weapons = Guns().Weapons.size();
    for (const char* kind : {"AttachMainBullet", "AttachSubBullet", "EquipMainBullet", "EquipSubBullet"}) {
        SCOPED_TRACE(kind);
        // A value of 0 names no weapon. The guns noted above must then be the very same objects,
        // still shooting, and not merely as many.
        WriteAsset(fmt::format("Buffs/{}.xml", kind),
                   fmt::format(R"(<BuffDataSetting Key="{}" Type="{}" Value="0" Param3="2"/>)", kind, kind));
        Give(Tank(), kind);
        RunFrames(2);
        EXPECT_EQ(Guns().MainWeapon, main);
        EXPECT_EQ(Guns().SubWeapons, sides);
        EXPECT_EQ(Guns().Weapons.size(), weapons);
        EXPECT_TRUE(main->IsShooting);
        Tank().Buff->RemoveAll();
    }
}

// A shield hit through breaks as its last point goes and again as its buff goes; one taken off breaks once.
TEST_F(BuffsTest, AShieldOfThreeShowsOneBubbleAtATimeAndBreaksAsItEnds) {
    WriteAsset("Buffs/Thick.xml", R"(<BuffDataSetting Key="Thick" Type="Shield" Value="3"/>)");
    const FxSetting& fx = *FxSetting::Ins();
    // Counts the active children named after the effect and checks on the way that each is drawn
    // with a sorting offset of 10.
    const auto playing = [](const SceneObject& holder, const Ref<SceneObject>& effect) {
        return std::ranges::count_if(holder.ChildList(), [&](const auto& child) {
            const bool shown = child->IsActive() && child->Name().starts_with(effect->Name() + " ");
            if (shown) {
                EXPECT_EQ(child->template GetComponent<BlastParticle>()->SortingOffset(), 10) << child->Name();
            }
            return shown;
        });
    };
    const auto bubbles = [&] {
        return playing(Tank().Owner(), fx.TankShield1) + playing(Tank().Owner(), fx.TankShield2);
    };
    const auto breaks = [&] { return playing(FxBoard::Ins()->Owner(), fx.TankShieldBreak); };
    // With invincibility on, the hits below would not wear the shield down.
    TestSetting::Ins()->Invincible = false;
    Give(Tank(), "Thick");
    const auto before = breaks();
    for (int shield = 3; shield > 0; --shield) {
        SCOPED_TRACE(shield);
        EXPECT_EQ(bubbles(), 1);
        Tank().Health->Hit({{}, Tank(), 1});
        EXPECT_EQ(breaks() - before, shield == 1 ? 2 : 0);
    }
    EXPECT_EQ(bubbles(), 0);
    EXPECT_TRUE(Tank().Health->IsAlive());

    const std::shared_ptr<BuffBase> taken = Give(Tank(), "Thick");
    Tank().Buff->RemoveBuff(*taken);
    EXPECT_EQ(bubbles(), 0);
    // The test runs no frames, so the two breaks from the first shield are still playing and the
    // removal adds a third.
    EXPECT_EQ(breaks() - before, 3);
}

TEST_F(BuffsTest, AFrozenBallStaysStillWhenTheHasteBeneathItsFreezeEnds) {
    WriteAsset("Buffs/DeepFrozen.xml",
               R"(<BuffDataSetting Key="DeepFrozen" Type="Frozen" Value="2" Assets="Buffs/Fx/Frozen"/>)");
    EnemyBase& ball = Drop(BallData(2, kStout), {0, 3});
    Give(ball, "Enemy/Haste");
    Give(ball, "DeepFrozen");
    ball.Buff->RemoveBuff(BuffType::Shift);
    // Taken after the haste has ended, so that any drift during the ten frames shows. Undoing the
    // haste must not hand time back to a ball that is still frozen.
    const Vec3 held = ball.Owner().Position();
    RunFrames(10);
    EXPECT_EQ(ball.DeltaTime(), 0);
    EXPECT_EQ(ball.Owner().Position(), held);
}

TEST_F(BuffsTest, EveryPieceOfEquipmentFightsAtItsHighestLevel) {
    PropController& gear = PropController::Ins();
    HoldFinger();
    for (const auto& [id, equipment] : EquipmentSetting::Ins()->allEquips) {
        SCOPED_TRACE(equipment->AssetName());
        PropInfo& prop = *gear.GetProp(id);
        // The level is set before the buffs are asked for, so that they are those of the highest
        // level.
        prop.level = equipment->MaxLevel();
        EnemyBase& ball = Drop(BallData(4, kStout), {0, -2});
        Tank().Buff->AddBuffs(prop.GetPassivityBuffs());
        Tank().Buff->AddBuffs(prop.GetActionBuffs());
        RunSeconds(1.2f);
        EXPECT_LT(ball.Health->Hp, kStout);
        Tank().Buff->RemoveAll();
        // Buffs and ball both go before the next piece, which then meets a fresh ball with full
        // hit points.
        ball.Health->DieNoSplit();
    }
}

}  // namespace
}  // namespace fendrake::Volleron
