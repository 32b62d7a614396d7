/*
 * Drives started routines from wait to wait. Start runs the first step at once and keeps the run
 * only if it has not ended; Resume then asks each waiting run's Wait and steps those that are
 * over. Ended runs are freed in DropEnded, after the resuming loop.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/log.h"
#include "engine/routine/time.h"
#include "engine/scene/component.h"

namespace engine {

RoutineRun::RoutineRun(Routine routine, Component* host)
    : root(std::move(routine)),
      innermost(root.frame),
      host(host),
      isHosted(host != nullptr),
      hostEpoch(host ? host->routineEpoch : 0) {
    innermost.promise().run = this;
}

bool RoutineRun::IsOver() const {
    // The isHosted flag tells a run that never had a host from one whose host is gone; a changed
    // routineEpoch on the host ends the run too.
    return stopped || !innermost || (isHosted && (!host || host->routineEpoch != hostEpoch));
}

void RoutineRun::Step() {
    // A loop rather than one routine resuming the next, so that the stack stays flat however many end at once.
    for (wait = nullptr; innermost && !wait;) {
        innermost.resume();
        if (innermost.done()) {
            // The root has no caller, so the loop ends with innermost null once the root is done.
            innermost = innermost.promise().caller;
        }
    }
    if (!innermost) {
        // Nobody awaits the root, so its exception is rethrown here, for the Guarded call around
        // Step.
        root.await_resume();
    }
}

RoutineHandle Scheduler::Start(Routine routine, Component* host) {
    const auto run = MakeRecycled<RoutineRun>(std::move(routine), host);
    Guarded([&] { run->Step(); });
    if (!run->IsOver()) {
        runs.push_back(run);
    }
    return RoutineHandle(run);
}

void Scheduler::Resume(bool atFrameEnd) {
    // Routines started during the pass are appended beyond count and are not asked until a later
    // pass.
    const std::size_t count = runs.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineRun& run = *runs[index];
        // The frame check keeps a wait begun in this frame from ending before the next one; waits
        // asked at frame end are exempt.
        if (run.IsOver() || run.wait->IsAskedAtFrameEnd() != atFrameEnd ||
            (!atFrameEnd && run.waitFrame == Time::FrameCount())) {
            continue;
        }
        const bool survived = Guarded([&] {
            if (run.wait->IsOver()) {
                run.Step();
            }
        });
        // A condition that throws leaves the routine suspended, so the run has to be marked as
        // stopped here.
        run.stopped |= !survived;
    }
    DropEnded();
}

void Scheduler::DropEnded() {
    // Freeing a routine runs its variables' destructors, which may start others.
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (runs[index]->IsOver()) {
            // Moving the run out leaves a null slot and delays its destruction to the end of this
            // block, so the vector may grow meanwhile; the nulls are erased after the loop.
            const std::shared_ptr<RoutineRun> ended = std::move(runs[index]);
        }
    }
    std::erase(runs, nullptr);
}

void Scheduler::StopAll() {
    for (const auto& run : runs) {
        run->stopped = true;
    }
    DropEnded();
}

}  // namespace engine
