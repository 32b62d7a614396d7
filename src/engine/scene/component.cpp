/*
 * Forwards a component's switches, routines and delayed calls to the per-engine Lifecycle,
 * Scheduler and DelayedCalls. The component's own flag is written first, because Lifecycle reads
 * it back while it syncs.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    // Setting the value it already has runs no hooks and leaves the frame lists alone.
    if (std::exchange(enabled, value) != value) {
        Lifecycle::Current().Sync(*this);
    }
}

void Component::SkipFrameHook(FrameHook hook, bool skipped) {
    // The bit outlasts a disable: the next enable copies it into the frame list. Skipping kUpdate,
    // which is 1, turns 0b000 into 0b010.
    skippedHooks = skipped ? skippedHooks | 1u << hook : skippedHooks & ~(1u << hook);
    Lifecycle::Current().SkipFrameHook(*this, hook, skipped);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive() || destroyed) {
        Log::Warning("{} cannot start a routine on the inactive {}", classType->name, owner->Path());
        return {};
    }
    return PerEngine<Scheduler>().Start(std::move(routine), this);
}

void Component::Invoke(Action action, float delay) {
    PerEngine<DelayedCalls>().Add(this, std::move(action), delay, std::nullopt);
}

void Component::InvokeRepeating(Action action, float delay, float interval) {
    PerEngine<DelayedCalls>().Add(this, std::move(action), delay, interval);
}

void Component::CancelInvoke(const Action& action) {
    PerEngine<DelayedCalls>().Cancel(*this, action);
}

bool Component::IsInvoking(const Action& action) const {
    return PerEngine<DelayedCalls>().Has(*this, action);
}

}  // namespace engine
