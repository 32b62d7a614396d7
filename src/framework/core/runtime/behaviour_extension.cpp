/*
 * Wraps an action or a factory in a small coroutine and starts it on the host, which ties the
 * pending call to that component. RestartRoutine also keeps a per-engine list of handles, so that
 * a new start can stop the earlier one for the same host and method.
 */
#include "framework/core/runtime/behaviour_extension.h"

#include "framework/core/timers/delay.h"

namespace Zanvo {
namespace {

struct RestartedRoutine {
    Ref<Component> host;
    Method method;
    RoutineHandle handle;
};

template <class Moment>
Routine CallAt(Action action) {
    co_await Moment{};
    action();
}

// Both parameters are taken by value and so live in the coroutine's frame; the lambda below can
// refer to condition across every suspension.
Routine CallWhen(Action action, Delegate<bool()> condition) {
    if (condition != nullptr) {
        co_await Until([&] { return condition(); });
    }
    action();
}

// A coroutine lambda reads its captures from the lambda object, so the factory has to outlive the
// routine it makes. Holding it as a parameter here ensures that.
Routine RunMadeBy(std::function<Routine()> factory) {
    co_await factory();
}

}  // namespace

RoutineHandle BehaviourExtension::ExecuteDelay(Component& host, Action action, float seconds, bool timeScale) {
    return host.StartRoutine(Delay::DoEvent(std::move(action), seconds, timeScale));
}

RoutineHandle BehaviourExtension::ExecuteWhen(Component& host, Action action, Delegate<bool()> condition) {
    return host.StartRoutine(CallWhen(std::move(action), std::move(condition)));
}

RoutineHandle BehaviourExtension::ExecuteNextFrame(Component& host, Action action) {
    return host.StartRoutine(CallAt<NextFrame>(std::move(action)));
}

RoutineHandle BehaviourExtension::ExecuteEndOfFrame(Component& host, Action action) {
    return host.StartRoutine(CallAt<EndOfFrame>(std::move(action)));
}

RoutineHandle BehaviourExtension::Co(Component& host, std::function<Routine()> factory) {
    return host.StartRoutine(RunMadeBy(std::move(factory)));
}

RoutineHandle BehaviourExtension::RestartRoutine(Component& host, Method method, Routine routine) {
    auto& restarted = PerEngine<std::vector<RestartedRoutine>>();
    // Loops over a copy, so the list may change while a routine is being stopped.
    for (const RestartedRoutine& earlier : std::vector(restarted)) {
        if (earlier.host == &host && earlier.method == method) {
            earlier.handle.Stop();
        }
    }
    // Removes whatever no longer runs, for any host, which keeps finished routines from piling up
    // in the list.
    std::erase_if(restarted, [](const RestartedRoutine& entry) { return !entry.handle.IsRunning(); });
    const RoutineHandle handle = host.StartRoutine(std::move(routine));
    restarted.push_back({host, method, handle});
    return handle;
}

}  // namespace Zanvo
