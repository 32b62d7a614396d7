#pragma once

#include "engine/core/named_enum.h"
#include "engine/reflect/type.h"

namespace engine {

class SceneObject;

enum class TaskStatus { Inactive, Failure, Success, Running };

/// Which running tasks the conditions of a composite may cut short, when one of them, run again every tick, gives
/// another result than it did: the later children of the composite itself, the branches after the composite in its
/// parent, or both. Execution then goes back to that condition.
NAMED_ENUM(AbortType, None, Self, LowerPriority, Both);

/// A node of a behaviour tree. Actions derive from it directly, and override the hooks.
class BehaviourTask : public Object {
public:
    /// Once for each copy of the tree, children first.
    virtual void SetUp(SceneObject& treeOwner);
    /// Starts the task unless it is running, updates it, and ends it when that gives a result. A task that is aborted
    /// from inside its own tick fails.
    TaskStatus Tick();
    /// Ends the task and those below it, if it is running.
    void Abort();
    /// Ends the task, and brings it and those below it back to what they were when the tree was set up.
    void Reset();
    bool IsRunning() const { return running; }

protected:
    /// The object that the tree runs on.
    SceneObject& Owner() const { return *owner; }

    virtual void OnSetUp() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    /// Forgets what it kept from earlier runs.
    virtual void OnReset() {}
    virtual void AbortChildren() {}
    virtual void ResetChildren() {}
    /// Before OnStart.
    virtual void PrepareRun() {}

private:
    Ref<SceneObject> owner;
    bool running = false;
};

/// A task that only checks something, so that a composite may check it again: see AbortType.
class ConditionalTask : public BehaviourTask {};

/// A task that runs its children, one at a time unless it overrides OnUpdate, and ends with the last one's result.
/// A child that it offers twice in a row waits for the next tick.
class CompositeTask : public BehaviourTask {
public:
    static void Describe(Type<CompositeTask>& type);

    void SetUp(SceneObject& treeOwner) override;

    std::vector<std::shared_ptr<BehaviourTask>> children;
    AbortType abortType = AbortType::None;

protected:
    virtual int CurrentChildIndex() const = 0;
    virtual bool CanExecute() const = 0;
    virtual void OnChildExecuted(TaskStatus status) = 0;
    /// Execution goes back to the child at `childIndex`: a condition, or the branch that holds one.
    virtual void OnConditionalAbort(int /*childIndex*/) {}

    TaskStatus OnUpdate() override;
    void AbortChildren() override;
    void ResetChildren() override;

private:
    /// What it keeps of a child that it ran, to check it again.
    struct Watched {
        int index;
        /// Of a condition.
        TaskStatus status;
    };

    void PrepareRun() override;
    void Watch(int index, TaskStatus status);
    /// Goes back to the first watched child before the running one whose conditions have changed.
    void GoBackToChangedCondition();
    /// Runs the condition again.
    bool HasChanged(const Watched& condition);
    /// Whether one of the conditions of that child, a composite, has changed; it then goes back to that condition.
    bool GuardHasChanged(int index);
    /// Makes its next run begin at that child.
    void GoBackTo(int index);
    bool Aborts(AbortType kind) const { return abortType == kind || abortType == AbortType::Both; }

    /// Of each child: whether it is a condition, or a composite that watches the branches after it.
    std::vector<bool> isCondition;
    std::vector<bool> isGuard;
    std::vector<Watched> watched;
    bool resumed = false;
};

}  // namespace engine
