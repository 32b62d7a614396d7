/*
 * Runs the wired calls in order, each with its own fixed text or else the event's arguments,
 * skipping empty receivers.
 */
#include "engine/reflect/action_event.h"

namespace engine {

void AuthoredActions::Run(Arguments arguments) const {
    for (const Call& call : authoredCalls) {
        if (call.receiver) {
            const Argument fixed = call.argument ? Argument(*call.argument) : Argument();
            call.method->Invoke(*call.receiver, call.argument ? Arguments(&fixed, 1) : arguments);
        }
    }
}

}  // namespace engine
