/*
 * Gives an enemy's tasks their common course. A start resets the timer before OnStartImpl, and
 * each update advances it by the enemy's own delta time before OnUpdateImpl looks at it. The
 * weighted selector gathers its children's weights at set-up and draws from them at each start.
 */
#include "battle/behaviours/tasks/enemy_task.h"

#include "battle/core/modes/game_mode_base.h"
#include "framework/core/maths/rand_util.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

void RandomWeiightSelector::OnSetUp() {
    for (const auto& child : children) {
        const auto* weighted = dynamic_cast<const IWeightAction*>(child.get());
        // Kept in the order of children, so that a drawn index names a child. A weighted child
        // whose Weight was not set counts 0, not 1.
        WeightList.push_back(weighted ? weighted->GetWeight() : 1);
    }
}

void RandomWeiightSelector::OnStart() {
    Index = children.empty() ? 0 : static_cast<int>(Zanvo::RandUtil::WeightedIndex(WeightList));
}

template <class Task>
void EnemyTask<Task>::OnStart() {
    Timer = 0;
    OnStartImpl();
}

template <class Task>
TaskStatus EnemyTask<Task>::OnUpdate() {
    Timer += Enemy->DeltaTime();
    return OnUpdateImpl(Enemy->DeltaTime());
}

template <class Task>
Ref<TankBase> EnemyTask<Task>::Player() {
    return GameModeBase::Ins()->Tank;
}

// The template's bodies are in this source file, so a further base class for EnemyTask needs its
// own line here to link.
template class EnemyTask<ConditionalTask>;
template class EnemyTask<BehaviourTask>;

void BehaviourAction::Describe(Type<BehaviourAction>& type) {
    type.Extends<EnemyTask<BehaviourTask>>().Field("Duration", &BehaviourAction::Duration);
    type.Field("State", &BehaviourAction::State);
}

void BehaviourAction::OnStart() {
    Enemy->States->Play(State);
    EnemyTask::OnStart();
}

Vec2 BehaviourAction::ScreenToWorld(Vec2 fraction) {
    return Zanvo::ScreenSpace::ScreenToWorldByZeroOne(fraction);
}

Vec2 BehaviourAction::WorldToScreen(Vec2 world) {
    return Zanvo::ScreenSpace::WorldToScreenByZeroOne(world);
}

}  // namespace fendrake::Volleron
