/*
 * Waits inside a routine and then calls the action; the routine is started on the host, or on this
 * component if there is none.
 */
#include "framework/core/timers/delay.h"

namespace Zanvo {

RoutineHandle Delay::Invoke(Action action, float delaySeconds, bool timeScale, Ref<Component> host) {
    Component& runner = host ? *host : *this;
    return runner.StartRoutine(DoEvent(std::move(action), delaySeconds, timeScale));
}

// Takes the action by value, so that the coroutine's own frame keeps it until the wait is over.
Routine Delay::DoEvent(Action action, float delaySeconds, bool timeScale) {
    if (timeScale) {
        co_await Seconds{delaySeconds};
    } else {
        co_await RealSeconds{delaySeconds};
    }
    action();
}

}  // namespace Zanvo
