#pragma once

#include "framework/core/runtime/scene_singleton.h"

namespace Zanvo {

/// Hosts the delayed calls that must outlive whoever asked for them.
class Delay : public SceneSingleton<Delay> {
public:
    /// Runs on `host` if that is alive, and otherwise here. `timeScale` chooses between scaled and real time.
    RoutineHandle Invoke(Action action, float delaySeconds, bool timeScale = true, Ref<Component> host = {});

    static Routine DoEvent(Action action, float delaySeconds, bool timeScale);
};

}  // namespace Zanvo
