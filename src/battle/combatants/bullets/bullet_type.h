/*
 * Lists the kinds of bullet and weapon; neither gives 0 a name.
 */
#pragma once

#include "app/app.h"
#include "engine/core/named_enum.h"

namespace fendrake::Volleron {

NAMED_ENUM(BulletType, None = -1, Normal = 1, Spread, Missile, Laser, Rebound);
NAMED_ENUM(WeaponType, Gun = 1, Spread, Laser);

}  // namespace fendrake::Volleron
