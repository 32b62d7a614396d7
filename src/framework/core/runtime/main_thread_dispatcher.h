#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo {

/// Takes actions from any thread and runs them, in order, on the main one. What an action adds to its own queue waits
/// for that queue's next turn, and so does whatever stands behind an action that throws.
class MainThreadDispatcher : public Component {
public:
    /// Called on the main thread before the first scene loads, and before any other thread uses the dispatcher.
    static void Init();
    /// Main thread only.
    static Ref<MainThreadDispatcher> Ins();

    static void ExecuteUpdate(Action action);
    static void ExecuteLateUpdate(Action action);
    static void ExecuteFixedUpdate(Action action);
    static void ExecuteRoutine(Routine routine);
    /// The wait begins with the next update. `timeScale` chooses between scaled and real time.
    static void ExecuteDelay(Action action, float delayTime, bool timeScale = true);

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace Zanvo
