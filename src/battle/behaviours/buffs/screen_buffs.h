#pragma once

#include "battle/behaviours/buffs/buff_base.h"
#include "battle/core/effects/fx_board.h"

// The buffs that a tank holds and every enemy feels.
namespace fendrake::Volleron {

/// Takes the share `Value` off every ball's health and `Param1` off a boss's, and plays its first asset.
class BuffFullScreenDamage : public BuffBase {
    float NormalDamage() const { return Value; }
    float BossDamage() const { return Param1; }
    void EnableImpl() override;
};

/// Keeps the debuff that is its first asset on every enemy, those that arrive meanwhile too.
class FieldFreezingBuff : public BuffBase {
protected:
    void EnableImpl() override;
    void DisableSelfImpl() override;

private:
    void AllBallFrozen(EnemyBase& enemy) const;
    Ref<BuffDataSetting> FrozenBuff() const { return Setting->AssetAt<BuffDataSetting>(0); }
};

/// Shows its second asset over the field while it lasts.
class BuffFullScreenFrozen : public FieldFreezingBuff {
    Ref<SceneObject> FrozenFx() const { return Setting->AssetAt<SceneObject>(1); }
    void EnableImpl() override;
    void DisableSelfImpl() override;

    HeldFx frost;
};

/// Silences the tank, and strikes every enemy `Param2` times, `Param3` seconds apart, for `Param1` times the tank's
/// power. If its first asset is an effect rather than a debuff, the strikes wait for that to play.
class BuffNormalBulletSkill : public FieldFreezingBuff {
    float Damage() const { return Param1; }
    int DamageCount() const { return Truncate(Param2); }
    float DamageTime() const { return Param3; }
    void EnableImpl() override;
    void UpdateImpl() override;
    void DisableSelfImpl() override;

    float untilStrike = 0;
    /// The strikes so far.
    int _nowCount = 0;
};

}  // namespace fendrake::Volleron
