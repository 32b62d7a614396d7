#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo {

/// One step of a chain: an action that runs once, and the condition under which the chain moves on.
class SingleTask {
public:
    /// Without a condition the step is done at once.
    explicit SingleTask(Action action = {}, Delegate<bool()> condition = {})
        : action(std::move(action)), condition(std::move(condition)) {}
    virtual ~SingleTask() = default;

    void Execute() {
        if (!executed) {
            executed = true;
            action();
        }
    }
    bool Check() const { return !condition || condition(); }

    Action action;
    Delegate<bool()> condition;

private:
    bool executed = false;
};

/// The hidden host of every chain's routine.
class AsyncTaskManager : public Component {
public:
    static Ref<AsyncTaskManager> Ins();
};

/// Runs steps one after another, over as many frames as they take. Destroying the chain abandons it.
template <std::derived_from<SingleTask> T = SingleTask>
class AsyncTask : public Object {
public:
    explicit AsyncTask(Action onFinish = {}) : onFinish(std::move(onFinish)) {}

    std::shared_ptr<T> Append(std::shared_ptr<T> task) { return tasks.emplace_back(std::move(task)); }
    std::shared_ptr<T> Append(Action action, Delegate<bool()> doneCondition = {}) {
        const auto task = std::make_shared<T>();
        task->action = std::move(action);
        task->condition = std::move(doneCondition);
        return Append(task);
    }

    /// Steps that are done at once run inside this call. After a step has thrown, only Clear lets it start again.
    void Execute() {
        if (!isExcute) {
            isExcute = true;
            AsyncTaskManager::Ins()->StartRoutine(Run(this));
        }
    }

    void Clear() {
        tasks.clear();
        isExcute = false;
        isFinish = false;
    }

    bool IsExcute() const { return isExcute; }
    bool IsFinish() const { return isFinish; }

    /// The steps not yet completed.
    std::vector<std::shared_ptr<T>> tasks;
    Action onFinish;

private:
    static Routine Run(Ref<AsyncTask> chain) {
        while (chain && !chain->tasks.empty() && chain->tasks.front()) {
            const std::shared_ptr<T> step = chain->tasks.front();
            step->Execute();
            co_await Until([&] { return !chain || step->Check(); });
            if (chain) {
                std::erase(chain->tasks, step);
            }
        }
        if (chain) {
            chain->onFinish();
        }
        if (chain) {
            chain->isFinish = true;
            chain->isExcute = false;
        }
    }

    bool isExcute = false;
    bool isFinish = false;
};

}  // namespace Zanvo
