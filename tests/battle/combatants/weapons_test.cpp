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
};

TEST_F(WeaponsTest, TheTriggerWorksTheLentWeaponsAloneAndAReloadChangesNothingElse) {
    const Ref<WeaponBase> main = Guns().MainWeapon;
    Guns().AttackStart();
    ASSERT_TRUE(main->IsShooting);
    const Ref<WeaponLaser> lent = AddBeam(Tank());
    Guns().TempWeapons.push_back(lent);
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
    EXPECT_EQ(main->BulletData, bullets);
    EXPECT_FALSE(main->Active);

    // Only the skill that barred the trigger lifts the bar, however often the part is set up meanwhile.
    Guns().DisableAllWeapon(true);
    Guns().Init();
    EXPECT_TRUE(Guns().DisableWeapon);
    Guns().AttackStart();
    EXPECT_FALSE(Guns().IsAttacking);
}

TEST_F(WeaponsTest, AWeaponTableThatIsNotThereYetIsLookedForAgain) {
    const Ref<TextAsset> table = Resources::Load<TextAsset>("Weapon/Rebound");
    const std::string shipped = std::exchange(table->text, "");
    EXPECT_TRUE(WeaponBase::GetWeaponDatas(BulletType::Rebound).empty());
    table->text = shipped;
    EXPECT_FALSE(WeaponBase::GetWeaponDatas(BulletType::Rebound).empty());
}

}  // namespace
}  // namespace fendrake::Volleron
