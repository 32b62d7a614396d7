/*
 * Turns a figure of the battle into success or failure for the behaviour tree. ComparingCondition
 * calls the virtual Measure once per check and compares the result with the authored Value, while
 * its subclasses supply the figure: a share of health, or a count taken afresh from the scene's
 * EnemyList.
 */
#include "battle/behaviours/tasks/enemy_conditions.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/core/field/volleron_scene.h"

namespace fendrake::Volleron {
namespace {

constexpr float kTolerance = 1e-6f;

float CountEnemies(const auto& predicate) {
    return static_cast<float>(std::ranges::count_if(VolleronScene::Ins()->EnemyList, predicate));
}

}  // namespace

void ComparingCondition::Describe(engine::Type<ComparingCondition>& type) {
    type.Extends<BehaviourCondition>().Field("Check", &ComparingCondition::Check);
    type.Field("Compare", &ComparingCondition::Compare).Field("Value", &ComparingCondition::Value);
}

TaskStatus ComparingCondition::OnUpdateImpl(float /*deltaTime*/) {
    const float measured = Measure();
    // A Compare that was left unset matches none of the three, so the condition fails.
    const bool holds = (Compare == CompareType::Less && measured < Value) ||
                       (Compare == CompareType::Equal && std::abs(measured - Value) < kTolerance) ||
                       (Compare == CompareType::Greater && measured > Value);
    return Check == CheckType::Exist && holds ? TaskStatus::Success : TaskStatus::Failure;
}

float HpCondition::Measure() const {
    // Cast before dividing, as 30 of 120 has to give 0.25 and not 0. The lower limit of 1 keeps a
    // maximum of 0 from being a divisor.
    return static_cast<float>(Enemy->Health->Hp) / static_cast<float>(std::max(Enemy->Health->HpMax, 1));
}

float EnemyCountCondition::Measure() const {
    return static_cast<float>(VolleronScene::Ins()->EnemyList.size());
}

void FeatureCondition::Describe(engine::Type<FeatureCondition>& type) {
    type.Extends<ComparingCondition>().Field("Type", &FeatureCondition::Type);
}

float FeatureCondition::Measure() const {
    return CountEnemies([this](const Ref<EnemyBase>& enemy) {
        // An enemy counts once, however many features of this type it has.
        return std::ranges::count(enemy->GetEnemyData()->Features, Type, &FeatureBase::Type) > 0;
    });
}

void BuffCondition::Describe(engine::Type<BuffCondition>& type) {
    type.Extends<ComparingCondition>().Field("Type", &BuffCondition::Type);
}

float BuffCondition::Measure() const {
    return CountEnemies([this](const Ref<EnemyBase>& enemy) { return enemy->Buff->GetBuff(Type) != nullptr; });
}

}  // namespace fendrake::Volleron
