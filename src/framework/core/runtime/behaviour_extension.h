#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo {

/// Calls something later, in a routine of `host`: it is dropped if the host is deactivated or destroyed before then.
inline namespace BehaviourExtension {

/// `timeScale` chooses between scaled and real time.
RoutineHandle ExecuteDelay(Component& host, Action action, float seconds, bool timeScale = true);
/// Asks at once, then once a frame. No condition counts as true.
RoutineHandle ExecuteWhen(Component& host, Action action, Delegate<bool()> condition);
RoutineHandle ExecuteNextFrame(Component& host, Action action);
RoutineHandle ExecuteEndOfFrame(Component& host, Action action);

/// Runs the routine that `factory` makes. The factory lives as long as the routine, so it may be a capturing lambda.
RoutineHandle Co(Component& host, std::function<Routine()> factory);

/// Starts `routine` in place of the one that was last restarted on the host for the same method.
RoutineHandle RestartRoutine(Component& host, Method method, Routine routine);

template <class Host>
RoutineHandle RestartRoutine(Host& host, Routine (Host::*method)()) {
    return RestartRoutine(host, method, (host.*method)());
}

}  // namespace BehaviourExtension
}  // namespace Zanvo
