#pragma once

#include "battle/combatants/bullets/bullet_type.h"
#include "battle/core/settings/object_data.h"

namespace fendrake::Volleron {

class BulletBase;
class BulletLaserSetting;

/// What a weapon is loaded with.
class BulletData : public ObjectData<BulletBase> {
public:
    static void Describe(engine::Type<BulletData>& type);

    std::string_view Type() const override { return "Bullet"; }
    std::string Name() const { return EnumName(BulletType); }
    /// "Bullet/Bullet_Normal_Default01".
    std::string TemplatePath() const override { return fmt::format("{0}/{0}_{1}_{2}", Type(), Name(), SkinName); }

    Volleron::BulletType BulletType = BulletType::Normal;
    /// Whether `Power` counts in place of the weapon's.
    bool UseBulletPower = false;
    int Power = 0;
    /// The spread weapon's number of pairs.
    int Level = 1;
    Ref<BulletLaserSetting> LaserSetting;
};

}  // namespace fendrake::Volleron
