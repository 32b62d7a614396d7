/*
 * Registers the fields of a weapon's load with the engine's type description, under their member
 * names, on top of what Object itself describes.
 */
#include "battle/combatants/bullets/bullet_data.h"

#include "battle/combatants/bullets/bullet_laser.h"

namespace fendrake::Volleron {

void BulletData::Describe(engine::Type<BulletData>& type) {
    type.Extends<Object>().Field("BulletType", &BulletData::BulletType);
    type.Field("UseBulletPower", &BulletData::UseBulletPower).Field("Power", &BulletData::Power);
    type.Field("Level", &BulletData::Level).Field("LaserSetting", &BulletData::LaserSetting);
}

}  // namespace fendrake::Volleron
