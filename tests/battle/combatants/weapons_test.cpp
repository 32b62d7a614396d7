/*
 * Drives the tank's weapons through its CharacterAttack: pulling and releasing the trigger,
 * lending a weapon, loading bullets and changing the kind of gun. While a weapon is lent the
 * trigger works that one and leaves the tank's own guns as they are, which the first two tests
 * rely on. The others cover what a weapon keeps while off its mount, how a gun spreads its rate
 * over a second, and reading a weapon table again.
 */
#include "battle/combatants/weapons/weapons.h"

#include "battle/battle_test.h"
#include "battle/combatants/bullets/bullet_laser.h"
#include "battle/combatants/weapons/character_attack.h"
#include "engine/assets/resources.h"

namespace fendrake::Volleron {
namespace {

class WeaponsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartSandbox();
    }

    static CharacterAttack& Guns() { return *Tank().Attack; }

    // The skin is the tank's own and the level is 1, so callers vary nothing but the kind.
    static std::shared_ptr<BulletData> Bullets(BulletType type) {
        const auto bullets = std::make_shared<BulletData>();
        bullets->BulletType = type;
        bullets->SkinName = Tank().Data->BulletSkinName;
        bullets->Level = 1;
        return bullets;
    }
};

TEST_F(WeaponsTest, TheTriggerWorksTheLentWeaponsAloneAndAReloadChangesNothingElse) {
    const Ref<WeaponBase> main = Guns().MainWeapon;
    Guns().AttackStart();
    ASSERT_TRUE(main->IsShooting);
    const Ref<WeaponLaser> lent = AddBeam(Tank());
    Guns().TempWeapons.push_back(lent);
    // Started by hand, because the trigger was pulled before this weapon was lent.
    lent->ShootStart();
    Guns().AttackEnd();
    EXPECT_FALSE(lent->IsShooting);
    EXPECT_TRUE(main->IsShooting);
    Guns().RemoveWeapon(lent);

    // A bullet of the gun's own kind is loaded into it, and the gun stays off as it was.
    main->SetActive(false);
    const std::shared_ptr<BulletData> bullets = Tank().Data->GetBulletData();
    Guns().SetMainBullet(bullets);
    EXPECT_EQ(Guns().MainWeapon, main);
    // The same gun now holds the very bullets passed in, so the load neither replaced the weapon
    // nor switched it on.
    EXPECT_EQ(main->BulletData, bullets);
    EXPECT_FALSE(main->Active);

    // Only the skill that barred the trigger lifts the bar, however often the part is set up meanwhile.
    Guns().DisableAllWeapon(true);
    // Setting the part up again while the bar stands must not clear it; the pull of the trigger
    // that follows has to go unheard.
    Guns().Init();
    EXPECT_TRUE(Guns().DisableWeapon);
    Guns().AttackStart();
    EXPECT_FALSE(Guns().IsAttacking);
}

TEST_F(WeaponsTest, AGunOfANewKindFiresAtOnceWhileTheTriggerIsHeldThoughAWeaponIsLent) {
    Guns().SetSubWeapon(true, 2);
    Guns().AttackStart();
    const Ref<WeaponLaser> lent = AddBeam(Tank());
    // With this weapon lent, the trigger would not reach the tank's own guns, so the new gun has
    // to start shooting as part of the change itself.
    Guns().TempWeapons.push_back(lent);

    Guns().SetMainBullet(Bullets(BulletType::Spread));
    EXPECT_EQ(Guns().MainWeapon->Type(), WeaponType::Spread);
    EXPECT_TRUE(Guns().MainWeapon->IsShooting);

    Guns().SetSubBullet(Bullets(BulletType::Spread));
    ASSERT_EQ(Guns().SubWeapons.size(), 2u);
    // Changed from the last one back, and listed in that order.
    EXPECT_EQ(Guns().SubWeapons.front()->MountPointType, WeaponMountPointType::Sub2);
    for (const Ref<WeaponBase>& side : Guns().SubWeapons) {
        EXPECT_EQ(side->Type(), WeaponType::Spread);
        EXPECT_TRUE(side->IsShooting);
    }
}

TEST_F(WeaponsTest, ASpreadWeaponKeepsItsExtraPairsWhileItIsOffItsMount) {
    const Ref<WeaponSpread> spread =
        Guns().AddWeapon(WeaponMountPointType::Main, WeaponGroup::Attach, WeaponType::Spread).As<WeaponSpread>();
    spread->SetBullet(Bullets(BulletType::Spread));
    spread->Column.SetBuffValue(2);
    Guns().RemoveWeapon(spread);
    // Adding a spread weapon to the same mount gives back the one just removed, and its buff with
    // it. The value of 3 shows that the buff of 2 still counts.
    ASSERT_EQ(Guns().AddWeapon(WeaponMountPointType::Main, WeaponGroup::Attach, WeaponType::Spread), spread);
    EXPECT_EQ(spread->Column.BuffValue(), 2);
    EXPECT_EQ(spread->Column.Value(), 3);
}

// The narrow row is the rate divided by the rows and rounded down, the wide one rounded up, with
// the narrow rows first. For 40 in 15 rows that is 2 and 3: 10 are left over, so five rows of 2
// and ten of 3 make 40. For 2 in 3 rows the narrow row would hold 0 and is left out, which leaves
// two rows of 1.
TEST_F(WeaponsTest, AGunSplitsItsRateIntoRowsOfOneSecond) {
    const struct {
        int rows;
        int rate;
        int narrow;
        int wide;
        std::vector<int> plan;
    } cases[] = {
        {3, 10, 3, 4, {3, 3, 4}},
        {3, 9, 3, 3, {3, 3, 3}},
        {3, 2, 0, 1, {1, 1}},
        {3, 1, 0, 1, {1}},
        {15, 15, 1, 1, std::vector(15, 1)},
        {15, 40, 2, 3, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    WeaponGun& gun = *Guns().MainWeapon.As<WeaponGun>();
    for (const auto& [rows, rate, narrow, wide, plan] : cases) {
        SCOPED_TRACE(fmt::format("{} in {} rows", rate, rows));
        // Set before the figures, so that the plan is worked out with this number of rows.
        GeneralSetting::Ins()->BulletMaxRowCount = rows;
        gun.SetOwnFigures(1, rate);
        EXPECT_EQ(gun.FirstBulletNum, narrow);
        EXPECT_EQ(gun.SecondBulletNum, wide);
        EXPECT_EQ(gun.BulletCreateNumList, plan);
    }
}

TEST_F(WeaponsTest, AWeaponTableThatIsNotThereYetIsLookedForAgain) {
    const Ref<TextAsset> table = Resources::Load<TextAsset>("Weapon/Rebound");
    // The text is put aside and given back below. An empty answer must not be remembered, or the
    // second request would find nothing although the table is there again.
    const std::string shipped = std::exchange(table->text, "");
    EXPECT_TRUE(WeaponBase::GetWeaponDatas(BulletType::Rebound).empty());
    table->text = shipped;
    EXPECT_FALSE(WeaponBase::GetWeaponDatas(BulletType::Rebound).empty());
}

}  // namespace
}  // namespace fendrake::Volleron
