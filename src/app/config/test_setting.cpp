/*
 * Ties the developers' switches to the names they go by in data, and overrules some of their
 * values. Describe makes the names known, and Init then settles what counts. With TestMode off,
 * the switches for the level, tank and feature tests go back to ordinary play, while the IDs and
 * levels beside them keep what they hold.
 */
#include "app/config/test_setting.h"

namespace fendrake {

void TestSetting::Describe(Type<TestSetting>& type) {
    using Self = TestSetting;
    type.Extends<Asset>().Field("TestMode", &Self::TestMode).Field("TestLevel", &Self::TestLevel);
    type.Field("TestLevelID", &Self::TestLevelID).Field("EnemyCount", &Self::EnemyCount);
    type.Field("LevelExcelConfig", &Self::LevelExcelConfig).Field("OpenEndless", &Self::OpenEndless);
    type.Field("TestTank", &Self::TestTank).Field("TestTankID", &Self::TestTankID);
    type.Field("TankProp1", &Self::TankProp1).Field("TankProp2", &Self::TankProp2);
    type.Field("TankProp1Level", &Self::TankProp1Level).Field("TankProp2Level", &Self::TankProp2Level);
    type.Field("LaserSetting", &Self::LaserSetting).Field("TankBuffs", &Self::TankBuffs);
    type.Field("TankOverlayBuffNum", &Self::TankOverlayBuffNum);
    type.Field("TankOverlayBuffIntervial", &Self::TankOverlayBuffIntervial);
    type.Field("TankOverlayBuffAutoRemove", &Self::TankOverlayBuffAutoRemove);
    type.Field("TankOverlayBuff", &Self::TankOverlayBuff).Field("TankSingleBuff", &Self::TankSingleBuff);
    type.Field("TestFeature", &Self::TestFeature).Field("Feature", &Self::Feature);
    type.Field("OneHitKill", &Self::OneHitKill).Field("Invincible", &Self::Invincible);
    type.Field("NoDamage", &Self::NoDamage).Field("EnableFx", &Self::EnableFx);
    type.Field("EnableDeviceShake", &Self::EnableDeviceShake).Field("EnableAttack", &Self::EnableAttack);
}

void TestSetting::Init() {
    // Cleared in test mode too, so a true value from the data does not survive Init.
    OneHitKill = Invincible = false;
    // For example, with TestMode off, NoDamage true and EnableFx false come out as NoDamage false
    // and EnableFx true.
    if (!TestMode) {
        TestLevel = TestTank = TestFeature = NoDamage = OpenEndless = false;
        EnableFx = EnableDeviceShake = EnableAttack = true;
    }
}

}  // namespace fendrake
