/*
 * Links coroutines to the RoutineRun that drives them. Awaiting a routine or a wait resumes
 * nothing by itself: it records in the run what comes next and returns control to
 * RoutineRun::Step. Handles refer to the run weakly, so they neither keep it alive nor fail once
 * it is gone.
 */
#include "engine/routine/routine.h"

#include "engine/core/per_engine.h"
#include "engine/routine/frame_clock.h"
#include "engine/routine/scheduler.h"

namespace engine {
namespace {

Routine Nothing() {
    co_return;
}

}  // namespace

Routine::Routine() : Routine(Nothing()) {}

void Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().run = caller.promise().run;
    // The awaited routine takes over as the one to resume, and Step returns to the caller recorded
    // above when it is done.
    frame.promise().run->innermost = frame;
}

void Routine::await_resume() const {
    // Carries an exception from the awaited routine into the one awaiting it, which may catch it
    // there.
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

void Wait::await_suspend(Routine::Frame routine) const {
    routine.promise().run->wait = this;
    routine.promise().run->waitFrame = PerEngine<FrameClock>().frameCount;
}

Seconds::Seconds(float seconds) : end(PerEngine<FrameClock>().elapsed + seconds) {}

bool Seconds::IsOver() const {
    return PerEngine<FrameClock>().elapsed >= end;
}

RealSeconds::RealSeconds(float seconds) : end(PerEngine<FrameClock>().realElapsed + seconds) {}

bool RealSeconds::IsOver() const {
    return PerEngine<FrameClock>().realElapsed >= end;
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineRun> alive = run.lock();
    return alive && !alive->IsOver();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<RoutineRun> alive = run.lock()) {
        // Only marks the run; the Scheduler frees its frames later, so a routine can stop itself
        // while running.
        alive->stopped = true;
    }
}

RoutineHandle StartDetached(Routine routine) {
    return PerEngine<Scheduler>().Start(std::move(routine), nullptr);
}

}  // namespace engine
