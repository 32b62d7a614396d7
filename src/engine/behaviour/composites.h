#pragma once

#include "engine/behaviour/behaviour_task.h"

namespace engine {

/// Runs its children in order until one of them ends with `decisive`.
template <TaskStatus decisive>
class OrderedTask : public CompositeTask {
protected:
    // The next run begins at the first child, unless a conditional abort sends it back to another.
    void OnEnd() override { index = 0; }
    void OnReset() override { index = 0; }
    int CurrentChildIndex() const override { return index; }
    bool CanExecute() const override { return index < std::ssize(children); }
    void OnChildExecuted(TaskStatus status) override {
        index = status == decisive ? static_cast<int>(children.size()) : index + 1;
    }
    void OnConditionalAbort(int childIndex) override { index = childIndex; }

private:
    int index = 0;
};

/// Succeeds when all its children have, one after another.
class SequenceTask : public OrderedTask<TaskStatus::Failure> {};

/// Succeeds with the first of its children that does.
class SelectorTask : public OrderedTask<TaskStatus::Success> {};

/// Runs all its children at once. It succeeds when all have, and fails, ending the rest, as soon as one fails. Its
/// conditions abort nothing.
class ParallelTask : public CompositeTask {
protected:
    void OnStart() override { finished.assign(children.size(), false); }
    TaskStatus OnUpdate() override;

private:
    int CurrentChildIndex() const final { return 0; }
    bool CanExecute() const final { return true; }
    void OnChildExecuted(TaskStatus /*status*/) final {}

    std::vector<bool> finished;
};

/// Runs its one child again and again, at most once a tick.
class RepeaterTask : public CompositeTask {
public:
    static void Describe(Type<RepeaterTask>& type);

    /// 0 repeats for ever.
    int count = 0;
    bool endOnFailure = false;

protected:
    void OnStart() override;
    void OnReset() override { OnStart(); }
    int CurrentChildIndex() const override { return 0; }
    bool CanExecute() const override { return !stopped && (count == 0 || runs < count); }
    void OnChildExecuted(TaskStatus status) override;

private:
    int runs = 0;
    bool stopped = false;
};

}  // namespace engine
