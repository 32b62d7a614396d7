#include "battle/behaviours/tasks/enemy_task.h"

#include "battle/core/modes/game_mode_base.h"
#include "framework/core/maths/rand_util.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

void RandomWeiightSelector::OnSetUp() {
    for (const auto& child : children) {
        const auto* weighted = dynamic_cast<const IWeightAction*>(child.get());
        WeightList.push_back(weighted ? weighted->GetWeight() : 1);
    }
}

void RandomWeiightSelector::OnStart() {
    _executionStatus = TaskStatus::Inactive;
    Index = children.empty() ? 0 : static_cast<int>(Zanvo::RandUtil::WeightedIndex(WeightList));
}

void BehaviourCondition::OnStart() {
    Timer = 0;
    OnStartImpl();
}

TaskStatus BehaviourCondition::OnUpdate() {
    Timer += Enemy->DeltaTime();
    return OnUpdateImpl(Enemy->DeltaTime());
}

Ref<TankBase> BehaviourCondition::Player() {
    return GameModeBase::Ins()->Tank;
}

void BehaviourAction::Describe(Type<BehaviourAction>& type) {
    type.Extends<BehaviourCondition>().Field("Duration", &BehaviourAction::Duration);
    type.Field("State", &BehaviourAction::State);
}

void BehaviourAction::OnStart() {
    Enemy->States->Play(State);
    BehaviourCondition::OnStart();
}

Vec2 BehaviourAction::ScreenToWorld(Vec2 fraction) {
    return Zanvo::ScreenSpace::ScreenToWorldByZeroOne(fraction);
}

Vec2 BehaviourAction::WorldToScreen(Vec2 world) {
    return Zanvo::ScreenSpace::WorldToScreenByZeroOne(world);
}

}  // namespace fendrake::Volleron
