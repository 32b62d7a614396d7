/*
 * Registers the members of the battle's tuning assets by name, and builds the one lookup that is
 * derived from them. Each Describe pairs strings with member pointers. The types that extend Asset
 * stand alone, while the plain structs sit by value inside another type's field, as Line does in
 * LineSetting. LineSetting::Init turns the list of lines into a map by key, so it has to run after
 * Data is filled.
 */
#include "battle/core/settings/battle_settings.h"

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/core/settings/asset_data.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/sprite.h"

namespace fendrake::Volleron {

// The strings repeat the members' spelling, odd ones included. The compiler checks only the member
// pointers, so a mistyped string still builds, and whatever looks a field up by name has to use
// the same spelling.
void GeneralSetting::Describe(Type<GeneralSetting>& type) {
    using Self = GeneralSetting;
    type.Extends<Asset>().Field("GroundHeight", &Self::GroundHeight).Field("TankHeight", &Self::TankHeight);
    type.Field("CharacterProjector", &Self::CharacterProjector);
    type.Field("EndlessWaveEnmeyNmuber", &Self::EndlessWaveEnmeyNmuber);
    type.Field("EndlessWaveRewardValue", &Self::EndlessWaveRewardValue);
    type.Field("SpwanEnemyIntervalTime", &Self::SpwanEnemyIntervalTime);
    type.Field("EnmeyExistNumLimited", &Self::EnmeyExistNumLimited);
    type.Field("NormalEnemyBehaviour", &Self::NormalEnemyBehaviour);
    type.Field("BulletMaxRowCount", &Self::BulletMaxRowCount);
    type.Field("RepulseIntervialTime", &Self::RepulseIntervialTime);
    type.Field("EnemyHitedFxIntervialTime", &Self::EnemyHitedFxIntervialTime);
    type.Field("EnemyHitedFxIntervialNumber", &Self::EnemyHitedFxIntervialNumber);
    type.Field("FixedDeltaTime", &Self::FixedDeltaTime).Field("UntouchedTimeScale", &Self::UntouchedTimeScale);
    type.Field("UntouchedTimeDownSpeed", &Self::UntouchedTimeDownSpeed);
    type.Field("TouchedTimeUpSpeed", &Self::TouchedTimeUpSpeed).Field("ShakeTime", &Self::ShakeTime);
    type.Field("ContactShakeArgs", &Self::ContactShakeArgs).Field("GoldModulus", &Self::GoldModulus);
    type.Field("GoldCount", &Self::GoldCount);
}

void FxSetting::Describe(Type<FxSetting>& type) {
    using Self = FxSetting;
    type.Extends<Asset>().Field("TankShield1", &Self::TankShield1).Field("TankShield2", &Self::TankShield2);
    type.Field("TankShieldBreak", &Self::TankShieldBreak).Field("TankRevive", &Self::TankRevive);
    type.Field("TankDeath", &Self::TankDeath).Field("AdditionalTankDeath", &Self::AdditionalTankDeath);
    type.Field("TankInit", &Self::TankInit).Field("TankGetBuff", &Self::TankGetBuff);
    // EnemyDespawn is the only effect here held as AssetData, so its template depends on the
    // target: a ball of level 2 gets entry 1 of its list, a boss the normal one.
    type.Field("Overload", &Self::Overload).Field("EnemyDespawn", &Self::EnemyDespawn);
    type.Field("EnemyContactGround", &Self::EnemyContactGround).Field("BossDeath", &Self::BossDeath);
    type.Field("BulletHit", &Self::BulletHit).Field("SliderFx", &Self::SliderFx);
    type.Field("SkillUseFx", &Self::SkillUseFx).Field("SkillEndFx", &Self::SkillEndFx);
}

void LayerSetting::Describe(Type<LayerSetting>& type) {
    using Self = LayerSetting;
    type.Extends<Asset>().Field("Tank", &Self::Tank).Field("Bullet", &Self::Bullet).Field("Enemy", &Self::Enemy);
    type.Field("Item", &Self::Item).Field("Ground", &Self::Ground).Field("Wall", &Self::Wall).Field("Top", &Self::Top);
    type.Field("Shield", &Self::Shield);
}

void AnimaSetting::Describe(Type<AnimaSetting>& type) {
    type.Extends<Asset>().Field("EnemyHitedScale", &AnimaSetting::EnemyHitedScale);
    type.Field("EnemyHitedTime", &AnimaSetting::EnemyHitedTime);
    type.Field("TankRecoilForceCurve", &AnimaSetting::TankRecoilForceCurve);
    type.Field("TankRecoilForce", &AnimaSetting::TankRecoilForce);
}

// There is no Extends here, since slots are values within PropSetting::Props and not assets of
// their own.
void UiPropInfo::Describe(Type<UiPropInfo>& type) {
    type.Field("Length", &UiPropInfo::Length).Field("Rotation", &UiPropInfo::Rotation);
}

void PropSetting::Describe(Type<PropSetting>& type) {
    type.Extends<Asset>().Field("SpreadBullet", &PropSetting::SpreadBullet).Field("Shiled", &PropSetting::Shiled);
    type.Field("FiringRateUp", &PropSetting::FiringRateUp).Field("PowerUp", &PropSetting::PowerUp);
    type.Field("Props", &PropSetting::Props);
}

void LineMaterial::Describe(Type<LineMaterial>& type) {
    type.Field("sprite", &LineMaterial::sprite).Field("color", &LineMaterial::color);
}

void Line::Describe(Type<Line>& type) {
    // A key has to be unique within LineSetting::Data, because Init refuses a second one.
    type.Field("Key", &Line::Key).Field("TargetFx", &Line::TargetFx).Field("mat", &Line::mat);
    type.Field("Length", &Line::Length);
}

void LineSetting::Describe(Type<LineSetting>& type) {
    // DataDic is left out because Init derives it from Data.
    type.Extends<Asset>().Field("LineTemplate", &LineSetting::LineTemplate).Field("Data", &LineSetting::Data);
}

void LineSetting::Init() {
    // Clearing first lets Init run again; otherwise the keys of the earlier run would count as
    // duplicates.
    DataDic.clear();
    for (const Line& line : Data) {
        // The map holds copies, so a later edit to Data shows in DataDic only after another Init.
        // With the keys A, B, A the third insertion fails and throws, which leaves A and B in the
        // map.
        if (!DataDic.try_emplace(line.Key, line).second) {
            throw std::runtime_error(fmt::format("two line styles are called '{}'", line.Key));
        }
    }
}

void EnemyMoveParam::Describe(Type<EnemyMoveParam>& type) {
    using Self = EnemyMoveParam;
    type.Field("SpwanMoveSpeed", &Self::SpwanMoveSpeed).Field("SpanPosOffsetX", &Self::SpanPosOffsetX);
    type.Field("Velocity", &Self::Velocity).Field("Gravity", &Self::Gravity).Field("RotateMin", &Self::RotateMin);
    type.Field("RotateMax", &Self::RotateMax).Field("ContactGroundShakeTime", &Self::ContactGroundShakeTime);
    type.Field("ContactGroundShakeArgs", &Self::ContactGroundShakeArgs);
    type.Field("ContactShieldVelocity", &Self::ContactShieldVelocity).Field("SpawnSplitForce", &Self::SpawnSplitForce);
}

void PhysicSetting::Describe(Type<PhysicSetting>& type) {
    // The position in the list is the ball's level less one: OfLevel(1) reads entry 0. Reordering
    // the list therefore changes which size moves how, and a level outside it, 0 included, makes
    // at() throw.
    type.Extends<Asset>().Field("EnmeyMoveParams", &PhysicSetting::EnmeyMoveParams);
}

void TankSetting::Describe(Type<TankSetting>& type) {
    using Self = TankSetting;
    type.Extends<Asset>().Field("MoveLerpSpeed", &Self::MoveLerpSpeed).Field("MoveMaxSpeed", &Self::MoveMaxSpeed);
    type.Field("WheelRotateSpeed", &Self::WheelRotateSpeed).Field("FollowSpeed", &Self::FollowSpeed);
    type.Field("FollowLength", &Self::FollowLength).Field("FollowReduceScale", &Self::FollowReduceScale);
    type.Field("TankReviveInvincibleBuff", &Self::TankReviveInvincibleBuff);
}

}  // namespace fendrake::Volleron
