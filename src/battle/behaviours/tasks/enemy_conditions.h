#pragma once

#include "battle/behaviours/buffs/buff_data_setting.h"
#include "battle/behaviours/features/feature_base.h"
#include "battle/behaviours/tasks/enemy_task.h"

namespace fendrake::Volleron {

/// Succeeds when some figure of the battle compares so with `Value`: `<HpCondition Compare="Less" Value="0.5"/>`.
class ComparingCondition : public BehaviourCondition {
public:
    NAMED_MEMBER_ENUM(CheckType, Exist = 1);
    NAMED_MEMBER_ENUM(CompareType, Less = 1, Equal, Greater);

    static void Describe(engine::Type<ComparingCondition>& type);

    CheckType Check = CheckType::Exist;
    CompareType Compare{};
    float Value = 0;

protected:
    virtual float Measure() const = 0;

private:
    TaskStatus OnUpdateImpl(float deltaTime) override;
};

/// The share of its own health that the enemy has left.
class HpCondition : public ComparingCondition {
    float Measure() const override;
};

// These count among the enemies on the field, the one that asks included.
class EnemyCountCondition : public ComparingCondition {
    float Measure() const override;
};

class FeatureCondition : public ComparingCondition {
public:
    static void Describe(engine::Type<FeatureCondition>& type);

    FeatureType Type{};

private:
    float Measure() const override;
};

class BuffCondition : public ComparingCondition {
public:
    static void Describe(engine::Type<BuffCondition>& type);

    BuffType Type = BuffType::None;

private:
    float Measure() const override;
};

}  // namespace fendrake::Volleron
