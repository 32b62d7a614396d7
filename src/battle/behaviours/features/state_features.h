#pragma once

#include "battle/behaviours/features/feature_base.h"
#include "battle/core/effects/fx_board.h"
#include "engine/routine/routine.h"

namespace fendrake::Volleron {

class AssetData;
class BuffDataSetting;

/// Changes its enemy, or every other enemy on the field, or both, for as long as it lives.
class ChangeStateFeature : public FeatureBase {
public:
    static void Describe(engine::Type<ChangeStateFeature>& type);

    bool ChangeOther = true;
    bool ChangeSelf = true;
    bool ChangeWithBuff = false;
    Ref<BuffDataSetting> Buff;
    Ref<AssetData> SelfFx;

protected:
    void OnStartImpl() override;
    virtual void Change(EnemyBase& enemy);
    virtual void Recover(EnemyBase& enemy);

private:
    void OnFinishImpl() override;
    /// The other enemies on the field, the newest first.
    std::vector<Ref<EnemyBase>> OthersFromLast() const;
    // What the field announces, of any enemy but its own.
    void ChangeOtherOne(EnemyBase& enemy);
    void RecoverOtherOne(EnemyBase& enemy);

    HeldFx _fxObj;
};

NAMED_ENUM(TransparentMode, Time = 1, Height);

/// Also fades the enemies that it changes: in and out over time, or the lower they are.
class TransparentFeature : public ChangeStateFeature {
public:
    static void Describe(engine::Type<TransparentFeature>& type);

    TransparentMode Mode{};
    float AlphaMin = 0;
    float AlphaMax = 1;
    float SolidTime = 0;
    float TransparentTime = 0;
    float GradientTime = 0;
    float HeightMin = 0;
    float HeightMax = 0;

private:
    struct TransparentAnimation {
        Ref<EnemyBase> Enemy;
        RoutineHandle routine;
    };

    /// Starts with no fades of its own, whatever an earlier run left behind.
    void OnStartImpl() override;
    void Change(EnemyBase& enemy) override;
    void Recover(EnemyBase& enemy) override;
    Routine Flicker(Ref<EnemyBase> enemy) const;
    Routine FadeByHeight(Ref<EnemyBase> enemy) const;
    Routine Fade(Ref<EnemyBase> enemy, float from, float to) const;

    std::vector<TransparentAnimation> _animaDic;
};

/// Takes the share `Value` off every hit.
class ReduceDamageFeature : public FeatureBase {
public:
    static void Describe(engine::Type<ReduceDamageFeature>& type);

    float Value = 0;

private:
    void OnStartImpl() override;
    void OnFinishImpl() override;
};

}  // namespace fendrake::Volleron
