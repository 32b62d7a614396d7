#pragma once

#include "battle/combatants/enemy/enemy_base.h"
#include "engine/behaviour/composites.h"

namespace fendrake::Volleron {

/// A task that a weighted selector can draw by its weight.
struct IWeightAction {
    virtual ~IWeightAction() = default;
    int GetWeight() const { return Weight; }

    int Weight = 0;
};

/// One of the tree's own composites, with a weight.
template <class Composite>
class Weighted : public Composite, public IWeightAction {
public:
    static void Describe(Type<Weighted>& type) {
        type.template Extends<Composite>().Field("Weight", &Weighted::Weight);
    }
};

class ParallelWeight : public Weighted<ParallelTask> {};
class RepeaterWeight : public Weighted<RepeaterTask> {};
class SequenceWeight : public Weighted<SequenceTask> {};

/// Runs one child, drawn by weight each time it starts, until that succeeds. A child without a weight weighs 1.
class RandomWeiightSelector : public Weighted<CompositeTask> {
    void OnSetUp() override;
    void OnStart() override;
    void OnEnd() override { _executionStatus = TaskStatus::Inactive; }
    int CurrentChildIndex() const override { return Index; }
    bool CanExecute() const override { return _executionStatus != TaskStatus::Success; }
    void OnChildExecuted(TaskStatus status) override { _executionStatus = status; }
    /// It keeps its draw, and offers the drawn child again.
    void OnConditionalAbort(int /*childIndex*/) override { _executionStatus = TaskStatus::Inactive; }

    std::vector<int> WeightList;
    int Index = 0;
    TaskStatus _executionStatus = TaskStatus::Inactive;
};

/// A leaf of an enemy's tree, with a timer in that enemy's own time.
template <class Task>
class EnemyTask : public Weighted<Task> {
protected:
    void OnSetUp() override { Enemy = this->Owner().template GetComponent<EnemyBase>(); }
    void OnStart() override;
    TaskStatus OnUpdate() override;

    virtual void OnStartImpl() {}
    virtual TaskStatus OnUpdateImpl(float deltaTime) = 0;

    static Ref<TankBase> Player();

    Ref<EnemyBase> Enemy;
    float Timer = 0;
};

/// Checks something of the enemy or the battle, and may be checked again while a later task runs.
class BehaviourCondition : public EnemyTask<ConditionalTask> {};

/// Something that an enemy does for a while, in one of its animations. Positions are authored as fractions of the
/// screen, from its top left corner.
class BehaviourAction : public EnemyTask<BehaviourTask> {
public:
    static void Describe(Type<BehaviourAction>& type);

    float Duration = 0;
    CharacterStateType State = CharacterStateType::Idle;

protected:
    void OnStart() override;
    TaskStatus OnUpdateImpl(float /*deltaTime*/) override { return CheckComplete(); }

    TaskStatus CheckComplete() const { return Timer >= Duration ? TaskStatus::Success : TaskStatus::Running; }
    /// How much of the duration has passed; 1 when there is none.
    float Factor() const { return Duration > 0 ? Timer / Duration : 1; }

    static Vec2 ScreenToWorld(Vec2 fraction);
    static Vec2 WorldToScreen(Vec2 world);
    Vec2 Position() const { return Owner().Position(); }
    /// It keeps its depth.
    void MoveTo(Vec2 position) const { Owner().SetPosition({position, Owner().Position().z}); }
};

}  // namespace fendrake::Volleron
