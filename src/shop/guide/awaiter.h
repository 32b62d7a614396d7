#pragma once

#include "app/app.h"
#include "engine/core/delegate.h"
#include "engine/routine/task.h"
#include "engine/routine/wake_up.h"

namespace fendrake::Util {

/// Something that happens once, for one waiter to follow: a callback, or a routine that `co_await`s it. A later
/// waiter takes the place of an earlier one, and `Complete` runs the waiter on at once.
template <class T = std::monostate>
class Awaiter {
public:
    Awaiter& GetAwaiter() { return *this; }
    bool IsCompleted() const { return source.GetTask().IsDone(); }
    const T& GetResult() const { return source.GetTask().Result(); }

    void OnCompleted(Action continuation) {
        action = std::move(continuation);
        waitingRoutine = {};
    }
    void Complete(T result = {}) {
        source.SetResult(std::move(result));
        // Either may end this awaiter's owner, so both are taken out first.
        const Action continuation = std::exchange(action, {});
        WakeUp routine = std::exchange(waitingRoutine, {});
        continuation();
        routine.Resume();
    }

    /// Unlike the awaiter, it can be held across the wait by a routine that may outlive the awaiter's owner.
    Task<T> AsTask() const { return source.GetTask(); }

    auto operator co_await() {
        struct Suspension {
            bool await_ready() const { return task.IsDone(); }
            void await_suspend(Routine::Frame routine) {
                awaiter.action = {};
                awaiter.waitingRoutine = {};
                wake = awaiter.waitingRoutine.operator co_await();
                wake->await_suspend(routine);
            }
            const T& await_resume() const { return task.Result(); }

            Awaiter& awaiter;
            Task<T> task;
            std::optional<WakeUp::Awaiter> wake;
        };
        return Suspension{*this, source.GetTask(), {}};
    }

private:
    TaskSource<T> source;
    Action action;
    WakeUp waitingRoutine;
};

}  // namespace fendrake::Util
