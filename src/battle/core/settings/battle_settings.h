#pragma once

#include "app/config/setting_base.h"
#include "engine/animation/curve.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/layers.h"
#include "framework/ui/tween/tween_shake_args.h"

namespace engine {
class BehaviourAsset;
class SceneObject;
class Sprite;
}  // namespace engine

// The assets that tune the battle. Lengths are world units, and times seconds.
namespace fendrake::Volleron {

class AssetData;
class BuffDataSetting;

class GeneralSetting : public SettingBase<GeneralSetting> {
public:
    static void Describe(Type<GeneralSetting>& type);

    /// The world y of the ground, and of the tank's origin.
    float GroundHeight = 0;
    float TankHeight = 0;
    Ref<SceneObject> CharacterProjector;

    /// Balls in each endless wave.
    int EndlessWaveEnmeyNmuber = 0;
    /// Diamonds for three waves in turn.
    std::vector<int> EndlessWaveRewardValue;
    float SpwanEnemyIntervalTime = 1;
    /// Read by nothing: each battle's status keeps its own limit.
    int EnmeyExistNumLimited = 3;
    Ref<BehaviourAsset> NormalEnemyBehaviour;

    /// The most rows that a gun fires in a second; faster guns fire wider rows.
    int BulletMaxRowCount = 15;
    float RepulseIntervialTime = 0.2f;
    /// A hit shows its effect after this long or this many hits, whichever comes first.
    float EnemyHitedFxIntervialTime = 0;
    int EnemyHitedFxIntervialNumber = 0;

    float FixedDeltaTime = 0;
    /// The slow motion while no finger is down.
    float UntouchedTimeScale = 0.5f;
    /// Despite their names, the first is the rate at which time speeds up and the second that at which it slows.
    float UntouchedTimeDownSpeed = 0.5f;
    float TouchedTimeUpSpeed = 1;

    /// The camera's shake when an enemy dies.
    float ShakeTime = 0;
    Zanvo::TweenShakeArgs ContactShakeArgs;
    /// The worth and number of the coins that the last enemy drops.
    float GoldModulus = 0;
    int GoldCount = 0;
};

class FxSetting : public SettingBase<FxSetting> {
public:
    static void Describe(Type<FxSetting>& type);

    Ref<SceneObject> TankShield1;
    Ref<SceneObject> TankShield2;
    Ref<SceneObject> TankShieldBreak;
    Ref<SceneObject> TankRevive;
    Ref<SceneObject> TankDeath;
    Ref<SceneObject> AdditionalTankDeath;
    Ref<SceneObject> TankInit;
    Ref<SceneObject> TankGetBuff;
    Ref<SceneObject> Overload;
    Ref<AssetData> EnemyDespawn;
    Ref<SceneObject> EnemyContactGround;
    Ref<SceneObject> BossDeath;
    Ref<SceneObject> BulletHit;
    Ref<SceneObject> SliderFx;
    Ref<SceneObject> SkillUseFx;
    Ref<SceneObject> SkillEndFx;
};

class LayerSetting : public SettingBase<LayerSetting> {
public:
    static void Describe(Type<LayerSetting>& type);

    LayerMask Tank;
    LayerMask Bullet;
    LayerMask Enemy;
    LayerMask Item;
    LayerMask Ground;
    LayerMask Wall;
    LayerMask Top;
    LayerMask Shield;
};

/// Both curves run over 0..1, from 0 and back to it.
class AnimaSetting : public SettingBase<AnimaSetting> {
public:
    static void Describe(Type<AnimaSetting>& type);

    /// Added to a hit enemy's scale.
    Curve EnemyHitedScale;
    float EnemyHitedTime = 0;
    Curve TankRecoilForceCurve;
    float TankRecoilForce = 0;
};

/// One slot of the skill ring.
struct UiPropInfo {
    static void Describe(Type<UiPropInfo>& type);

    int Length = 0;
    float Rotation = 0;
};

class PropSetting : public SettingBase<PropSetting> {
public:
    static void Describe(Type<PropSetting>& type);

    std::vector<Ref<BuffDataSetting>> SpreadBullet;
    std::vector<Ref<BuffDataSetting>> Shiled;
    std::vector<Ref<BuffDataSetting>> FiringRateUp;
    std::vector<Ref<BuffDataSetting>> PowerUp;
    std::vector<UiPropInfo> Props;
};

/// What a line or beam is drawn with.
struct LineMaterial {
    static void Describe(Type<LineMaterial>& type);

    Ref<Sprite> sprite;
    Color color;
};

/// A style of warning line.
struct Line {
    static void Describe(Type<Line>& type);

    std::string Key;
    /// Marks the spot on the ground.
    Ref<SceneObject> TargetFx;
    LineMaterial mat;
    /// Its width.
    float Length = 0;
};

class LineSetting : public SettingBase<LineSetting> {
public:
    static void Describe(Type<LineSetting>& type);

    Ref<SceneObject> LineTemplate;
    std::vector<Line> Data;
    OrderedMap<std::string, Line> DataDic;

private:
    void Init() override;
};

/// How the balls of one size move.
struct EnemyMoveParam {
    static void Describe(Type<EnemyMoveParam>& type);

    float SpwanMoveSpeed = 0;
    /// How far outside the screen it starts.
    float SpanPosOffsetX = 0;
    /// Sideways, and upwards after a bounce.
    Vec2 Velocity{};
    float Gravity = 0;
    /// The spin that a wall gives it, in degrees a second.
    float RotateMin = 0;
    float RotateMax = 0;
    float ContactGroundShakeTime = 0;
    Zanvo::TweenShakeArgs ContactGroundShakeArgs;
    Vec2 ContactShieldVelocity{};
    Vec2 SpawnSplitForce{};
};

class PhysicSetting : public SettingBase<PhysicSetting> {
public:
    static void Describe(Type<PhysicSetting>& type);

    const EnemyMoveParam& OfLevel(int level) const { return EnmeyMoveParams.at(level - 1); }

    std::vector<EnemyMoveParam> EnmeyMoveParams;
};

class TankSetting : public SettingBase<TankSetting> {
public:
    static void Describe(Type<TankSetting>& type);

    /// The share of the remaining way that the tank covers in a second.
    float MoveLerpSpeed = 0;
    /// The farthest point that it makes for.
    float MoveMaxSpeed = 0;
    float WheelRotateSpeed = 0;
    float FollowSpeed = 0;
    /// A follower waits while it is nearer than this to the tank before it.
    float FollowLength = 0;
    float FollowReduceScale = 0;
    Ref<BuffDataSetting> TankReviveInvincibleBuff;
};

class BulletSetting : public SettingBase<BulletSetting> {};

}  // namespace fendrake::Volleron
