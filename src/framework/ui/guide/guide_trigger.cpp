/*
 * Registers both trigger types and ties clicks on the target object to OnTrigger. Enable adds the
 * handler, and Disable takes off the same pair of object and method.
 */
#include "framework/ui/guide/guide_trigger.h"

#include "framework/ui/events/ui_event_listener.h"

namespace Zanvo {

void GuideTrigger::Describe(Type<GuideTrigger>& type) {
    type.Extends<Component>();
}

void ClickTrigger::Describe(Type<ClickTrigger>& type) {
    type.Extends<GuideTrigger>().Field("clickTarget", &ClickTrigger::clickTarget);
}

void ClickTrigger::Enable() {
    UIEventListener::Get(clickTarget)->onClick += {this, &ClickTrigger::OnClick};
}

void ClickTrigger::Disable() {
    // With an empty target there is no listener to look up, so nothing is removed.
    if (clickTarget) {
        UIEventListener::Get(clickTarget)->onClick -= {this, &ClickTrigger::OnClick};
    }
}

}  // namespace Zanvo
