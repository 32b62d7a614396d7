#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/recycled_memory.h"

namespace engine {

class Wait;
struct RoutineRun;

/// Work spread over frames:
///
///     Routine Door::Swing() {
///         Open();
///         co_await Seconds{1.5f};
///         co_await Slam();  // another routine
///     }
///     StartRoutine(Swing());
///
/// Nothing runs until it is started or awaited. Take parameters by value, and never make a capturing lambda a routine:
/// references and captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        static void* operator new(std::size_t size) { return TakeBlock(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { GiveBackBlock(frame, size); }

        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    /// One that does nothing.
    Routine();
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something a routine can wait for. It is asked once a frame, from the next frame on, whether it is over.
class Wait {
public:
    virtual bool IsOver() const = 0;
    /// Asked at the end of each frame instead, beginning with this one.
    virtual bool IsAskedAtFrameEnd() const { return false; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame routine) const;
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
    bool IsOver() const override { return true; }
};

class EndOfFrame final : public Wait {
    bool IsOver() const override { return true; }
    bool IsAskedAtFrameEnd() const override { return true; }
};

/// Scaled time, which stands still while the time scale is 0.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() const override;

private:
    double end;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() const override;

private:
    double end;
};

/// `co_await Until([&] { return door->IsOpen(); })`; does not wait at all when the condition holds already.
template <class Condition>
class Until final : public Wait {
    // g++ 12 destroys such captures twice. The routine's own variables outlive the wait, so [&] always serves.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

public:
    explicit Until(Condition condition) : condition(condition) {}
    bool IsOver() const override { return condition(); }
    bool await_ready() const { return IsOver(); }

private:
    Condition condition;
};

/// A started routine. Dropping the handle leaves the routine running; awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([this] { return !IsRunning(); });
    }

private:
    std::weak_ptr<RoutineRun> run;
};

/// Starts a routine that belongs to no component, and runs its first step. It ends with the engine at the latest.
RoutineHandle StartDetached(Routine routine);

}  // namespace engine
