#pragma once

#include "app/config/setting_base.h"

namespace fendrake {

/// The developers' switches. Most count only in test mode. The battle's assets and prop types are held untyped, as
/// this layer does not know them.
class TestSetting : public SettingBase<TestSetting> {
public:
    static void Describe(Type<TestSetting>& type);

    bool TestMode = false;

    bool TestLevel = false;
    int TestLevelID = 1;
    int EnemyCount = 0;
    bool LevelExcelConfig = false;
    bool OpenEndless = false;

    bool TestTank = false;
    int TestTankID = 1;
    int TankProp1 = -1;
    int TankProp2 = -1;
    int TankProp1Level = 1;
    int TankProp2Level = 1;
    Ref<Asset> LaserSetting;
    std::vector<Ref<Asset>> TankBuffs;
    int TankOverlayBuffNum = 0;
    float TankOverlayBuffIntervial = 0;
    bool TankOverlayBuffAutoRemove = false;
    Ref<Asset> TankOverlayBuff;
    Ref<Asset> TankSingleBuff;

    bool TestFeature = false;
    Ref<Asset> Feature;

    bool OneHitKill = false;
    bool Invincible = false;
    bool NoDamage = false;
    bool EnableFx = true;
    bool EnableDeviceShake = true;
    bool EnableAttack = true;

private:
    void Init() override;
};

}  // namespace fendrake
