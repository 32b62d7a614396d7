/*
 * Builds a fresh bullet description on each call from the combatant's own fields; a set
 * LaserSetting overrides the configured BulletType.
 */
#include "battle/combatants/parts/character_data.h"

namespace fendrake::Volleron {

std::shared_ptr<BulletData> CharacterData::GetBulletData() const {
    const auto bullet = std::make_shared<BulletData>();
    bullet->BulletType = LaserSetting ? BulletType::Laser : BulletType;
    bullet->LaserSetting = LaserSetting;
    bullet->SkinName = BulletSkinName;
    bullet->Power = Power;
    return bullet;
}

}  // namespace fendrake::Volleron
