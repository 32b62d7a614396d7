/*
 * Keeps pending calls in the order they were added and runs those whose time on the FrameClock has
 * come. A call ends by having its host cleared, and RunDue alone erases entries, after its loop,
 * so an action may cancel calls without shifting the indices in use.
 */
#include "engine/routine/delayed_calls.h"

#include "engine/core/log.h"
#include "engine/core/per_engine.h"
#include "engine/routine/frame_clock.h"

namespace engine {

void DelayedCalls::Add(Ref<Object> host, Action action, float delay, std::optional<float> interval) {
    calls.push_back({host, std::move(action), PerEngine<FrameClock>().elapsed + delay, interval});
}

void DelayedCalls::Cancel(const Object& host, const Action& action) {
    for (Call& call : calls) {
        if (call.Matches(host, action)) {
            call.host = {};
        }
    }
}

bool DelayedCalls::Has(const Object& host, const Action& action) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.Matches(host, action); });
}

void DelayedCalls::RunDue() {
    const double now = PerEngine<FrameClock>().elapsed;
    // Calls added by an action wait for the next pass.
    const std::size_t count = calls.size();
    for (std::size_t index = 0; index < count; ++index) {
        Call& call = calls[index];
        if (!call.host || call.time > now) {
            continue;
        }
        if (call.interval) {
            // Repeats do not pile up: a call due at 2.0 with interval 0.5, run at 3.0, is next due
            // at 3.0 rather than 2.5, and so runs once in the next pass.
            call.time = std::max(call.time + *call.interval, now);
        } else {
            call.host = {};
        }
        Guarded(call.action);
    }
    std::erase_if(calls, [](const Call& call) { return !call.host; });
}

}  // namespace engine
