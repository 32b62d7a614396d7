/*
 * Parks a routine in a WakeUp and steps it from inside Resume.
 */
#include "engine/routine/wake_up.h"

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

void WakeUp::Awaiter::await_suspend(Routine::Frame routine) const {
    Wait::await_suspend(routine);
    wake->waiter = routine.promise().run->weak_from_this();
    wake->waitingOn = this;
}

void WakeUp::Resume() {
    const std::shared_ptr<RoutineRun> run = waiter.lock();
    const Wait* const waitedOn = waitingOn;
    // Cleared before the step, since the routine may await this same WakeUp again while it runs.
    waiter.reset();
    waitingOn = nullptr;
    // A routine that has moved on to another wait must not be stepped.
    if (!run || run->IsOver() || run->wait != waitedOn) {
        return;
    }
    run->stopped |= !Guarded([&] { run->Step(); });
}

}  // namespace engine
