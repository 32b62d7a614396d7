#pragma once

#include "battle/behaviours/props/prop_base.h"
#include "battle/combatants/bullets/bullet_data.h"

namespace fendrake::Volleron {

/// What a combatant is spawned from.
class CharacterData : public ObjectData<CharacterBase> {
public:
    int DPS() const { return Truncate(static_cast<double>(Power) * FiringRate); }
    std::shared_ptr<BulletData> GetBulletData() const;

    /// It stands on the home screen's stage, not in a battle.
    bool IsPreview = false;
    int Hp = 0;
    int Power = 0;
    /// Bullets a second.
    int FiringRate = 0;
    std::string BulletSkinName = "Default01";
    Volleron::WeaponType WeaponType = WeaponType::Gun;
    Volleron::BulletType BulletType = BulletType::Normal;
    /// When set, the bullets are lasers.
    Ref<BulletLaserSetting> LaserSetting;
    std::vector<std::shared_ptr<PropBase>> Props;
};

}  // namespace fendrake::Volleron
