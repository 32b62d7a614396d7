#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "framework/framework.h"

namespace Zanvo {

/// What starts a tutorial, or ends one of its steps.
class GuideTrigger : public Component {
public:
    static void Describe(Type<GuideTrigger>& type);

    /// Starts listening, and stops.
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void OnTrigger() { onTriggerCallback(); }

    Multicast<> onTriggerCallback;
};

/// Fires when its target is clicked.
class ClickTrigger : public GuideTrigger {
public:
    static void Describe(Type<ClickTrigger>& type);

    void Enable() override;
    void Disable() override;

    Ref<SceneObject> clickTarget;

private:
    void OnClick(Ref<SceneObject> /*target*/, ui::PointerEventData& /*event*/) { OnTrigger(); }
};

}  // namespace Zanvo
