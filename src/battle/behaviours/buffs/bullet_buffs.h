#pragma once

#include "battle/behaviours/buffs/buff_base.h"

// The buffs that change what a tank's bullets do.
namespace fendrake::Volleron {

class BulletMoveSetting;

/// Gives the bullet effects in its assets to the share `Value` of the tank's bullets, for each stack. The bullets are
/// picked in a cycle of about a second; a buff that does not stack picks them all.
class BuffBulletBase : public BuffBase {
public:
    /// So many out of every so many.
    int BulletEffectNum = 0;
    int BulletEffectRate = 0;

protected:
    void EnableImpl() override;
    void OverlayValueImpl() override { UpdateFiringRate(); }
    void DisableSelfImpl() override;

private:
    void UpdateFiringRate();
    void OnCreateBullet(BulletBase& bullet);

    int BulletEffectCounter = 0;
};

class BuffBulletFire : public BuffBulletBase {};
class BuffBulletElectric : public BuffBulletBase {};
class BuffBulletIce : public BuffBulletBase {};

class BuffBulletRepulse : public BuffBulletBase {
    void OverlayValueImpl() override {}
};

/// Makes the main weapon's bullets fly by the movement setting that is its first asset.
class BuffBulletTrack : public BuffBase {
    void EnableImpl() override;
    void DisableSelfImpl() override { Steer({}); }
    void Steer(Ref<BulletMoveSetting> movement) const;
};

}  // namespace fendrake::Volleron
