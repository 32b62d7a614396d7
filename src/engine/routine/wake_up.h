#pragma once

#include <memory>

#include "engine/routine/routine.h"

namespace engine {

/// A wait that a call ends: `co_await wake` suspends the routine until `wake.Resume()`, which runs it on at once,
/// inside that call, rather than at the next frame. One routine waits at a time: a later one takes the place of the
/// earlier, which then waits until its host ends it.
class WakeUp {
public:
    class Awaiter final : public Wait {
    public:
        explicit Awaiter(WakeUp& wake) : wake(&wake) {}
        bool IsOver() const override { return false; }
        void await_suspend(Routine::Frame routine) const;

    private:
        WakeUp* wake;
    };

    Awaiter operator co_await() { return Awaiter(*this); }
    /// Runs the waiting routine on, if one waits.
    void Resume();

private:
    std::weak_ptr<RoutineRun> waiter;
    const Wait* waitingOn = nullptr;
};

}  // namespace engine
