#pragma once

#include <map>

#include "battle/core/tables/multi_level_setting.h"
#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

/// The class of a kind is registered as "Buff" + its name.
NAMED_ENUM(BuffType, None = -1, FiringRateUpByRate = 200, FiringRateUpByValue = 201, FiringRateSetValue = 203,
           PowerUpByRate = 300, PowerUpByValue = 301, Invincible = 400, Shield = 401, ReduceDamage = 402,
           AdditionalTank = 500, AdditionalGold = 501, AdditionalBulletSpread = 502, ZoomOut = 600, BulletRepulse = 700,
           BulletTrack = 701, BulletFire = 702, BulletElectric = 703, BulletIce = 704, FullScreenDamage = 900,
           FullScreenFrozen = 901, CatchFire = 1000, Frozen = 1001, ElectricShock = 1003, FrozenReachHeight = 1004,
           RestoreHp = 1100, Shift = 1200, EquipMainBullet = 2000, EquipSubBullet = 2001, AttachMainBullet = 3000,
           AttachSubBullet = 3001, WeaponLaserTouchMode = 5000, NormalBulletSkill = 5001);
/// What a second buff of one key does: replaces the first, stacks on it, or runs beside it.
NAMED_ENUM(BuffMode, Single = 1, OverlaySelf, OverlayMultiple);
NAMED_ENUM(BuffGroup, Buff = 1, Debuff);
NAMED_ENUM(BuffRange, Single = 1, Multiple);

/// The numbers of a buff. What the values mean is up to its kind.
struct BuffParameters {
    /// In seconds; 0 or less is for ever.
    float Duration = 0;
    /// It acts when it is added, and goes at its first update.
    bool Instant = false;
    float Value = 0;
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;
    float Param4 = 0;
    /// The time between periodic effects, and their number; 0 is none, and no limit.
    float Intervial = 0;
    float Count = 0;

    template <class T>
    static void DescribeParameters(Type<T>& type) {
        using Self = BuffParameters;
        type.Field("Duration", &Self::Duration).Field("Instant", &Self::Instant).Field("Value", &Self::Value);
        type.Field("Param1", &Self::Param1).Field("Param2", &Self::Param2).Field("Param3", &Self::Param3);
        type.Field("Param4", &Self::Param4).Field("Intervial", &Self::Intervial).Field("Count", &Self::Count);
    }
};

/// One row of a buff's level table.
struct BuffLevelSetting : BuffParameters {
    static void Describe(Type<BuffLevelSetting>& type);

    /// Replaces the buff's assets, if there is such a resource.
    std::string AssetPath;
};

/// A buff as it is authored.
class BuffDataSetting : public MultiLevelSetting<BuffLevelSetting>, public BuffParameters {
public:
    using LevelSetting = BuffLevelSetting;

    static void Describe(engine::Type<BuffDataSetting>& type);

    /// A lasting copy with the numbers of that level; the asset itself when it has no level table.
    Ref<BuffDataSetting> AtLevel(int level);

    /// Empty when there is none at that place, or it is no T.
    template <class T>
    Ref<T> AssetAt(std::size_t index) const {
        return index < Assets.size() ? Assets[index].As<T>() : Ref<T>();
    }

    /// Buffs of one key stack, or replace each other.
    std::string Key;
    std::string Name;
    Ref<Sprite> Icon;
    /// Whether the battle's buff bar shows it.
    bool Visable = true;
    std::string Description;

    int Level = 0;
    BuffType Type = BuffType::None;
    BuffMode Mode = BuffMode::Single;
    BuffGroup Group = BuffGroup::Buff;
    BuffRange Range = BuffRange::Single;
    /// Whether stacking adds the value again, and whether it extends the duration rather than restarting it.
    bool OverlayValue = false;
    bool OverlayDuration = false;
    int OverlayLimit = 1;

    engine::Curve Curve;
    /// Whatever its kind needs: effects, settings, or another buff.
    std::vector<Ref<Object>> Assets;
    /// Loops on a dropped pickup of it.
    Ref<SceneObject> Effect;
    std::string Remarks;

private:
    std::map<const LevelSetting*, std::shared_ptr<BuffDataSetting>> levels;
};

}  // namespace fendrake::Volleron
