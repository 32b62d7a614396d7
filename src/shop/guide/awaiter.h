#pragma once

#include "app/app.h"
#include "engine/core/delegate.h"
#include "engine/routine/task.h"

namespace fendrake::Util {

/// Something that happens once, for a routine to `co_await` or for one callback to follow.
template <class T = std::monostate>
class Awaiter {
public:
    Awaiter& GetAwaiter() { return *this; }
    bool IsCompleted() const { return source.GetTask().IsDone(); }
    const T& GetResult() const { return source.GetTask().Result(); }

    /// Takes the place of any earlier one.
    void OnCompleted(Action continuation) { action = std::move(continuation); }
    void Complete(T result = {}) {
        source.SetResult(std::move(result));
        action();
    }

    /// Unlike the awaiter, it can be held across the wait by a routine that may outlive the awaiter's owner.
    Task<T> AsTask() const { return source.GetTask(); }
    auto operator co_await() const { return source.GetTask().operator co_await(); }

private:
    TaskSource<T> source;
    Action action;
};

}  // namespace fendrake::Util
