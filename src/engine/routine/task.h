#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "engine/routine/routine.h"

namespace engine {

template <class T>
class TaskSource;

/// A result that arrives later, always on the main thread: `const int sum = co_await RunOnWorker(Add);`.
template <class T = std::monostate>
class Task {
    struct State {
        std::optional<T> result;
        std::exception_ptr error;
    };

    /// Only points at the task, which lives as long as the co_await expression does.
    struct Awaiter final : Wait {
        explicit Awaiter(const Task& task) : task(&task) {}
        bool IsOver() const override { return task->IsDone(); }
        bool await_ready() const { return IsOver(); }
        T await_resume() const { return task->Result(); }

        const Task* task;
    };

public:
    bool IsDone() const { return state->result || state->error; }
    /// Throws what the work threw.
    const T& Result() const {
        if (state->error) {
            std::rethrow_exception(state->error);
        }
        return state->result.value();
    }

    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    friend class TaskSource<T>;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The end of a task that completes it. Only the first outcome counts.
template <class T = std::monostate>
class TaskSource {
public:
    const Task<T>& GetTask() const { return task; }

    void SetResult(T result = {}) const {
        if (!task.IsDone()) {
            task.state->result = std::move(result);
        }
    }

    void SetError(std::exception_ptr error) const {
        if (!task.IsDone()) {
            task.state->error = std::move(error);
        }
    }

private:
    Task<T> task;
};

namespace detail {
/// Runs `work` on a thread of its own, then `deliver` on the main thread at the start of a frame.
void StartWorker(std::function<void()> work, std::function<void(std::exception_ptr)> deliver);
}  // namespace detail

/// Runs `work` on another thread, where it must leave the scene, Refs and PerEngine alone. Name the task before
/// awaiting it: g++ 12 mishandles a lambda with captures that stands inside a co_await expression.
template <class Work>
auto RunOnWorker(Work work) {
    constexpr bool hasResult = !std::is_void_v<std::invoke_result_t<Work&>>;
    using Result = std::conditional_t<hasResult, std::invoke_result_t<Work&>, std::monostate>;
    const TaskSource<Result> source;
    const auto result = std::make_shared<std::optional<Result>>();
    detail::StartWorker(
        [result, work = std::move(work)]() mutable {
            if constexpr (hasResult) {
                result->emplace(work());
            } else {
                work();
                result->emplace();
            }
        },
        [result, source](std::exception_ptr error) {
            error ? source.SetError(error) : source.SetResult(std::move(**result));
        });
    return source.GetTask();
}

/// A task that is done after that much real time.
Task<> TaskDelay(int milliseconds);

}  // namespace engine
