#pragma once

#include "app/scene/identity_manager.h"
#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

class Actor;
class DragFingerAnimator;

/// Points an idle player at the quick buy, or at the battle when the gold is short.
class FingerReminder : public UIBehaviour {
public:
    static void Describe(Type<FingerReminder>& type);

    /// Hides the finger, and starts the wait over.
    void StopFingerAnim();
    /// Points at the newest customer instead, if there is one and the table has room for a box.
    bool FindActor();
    bool CheckMearge() const { return false; }
    bool CheckPutOn() const { return false; }

    Ref<ui::Image> fingerImage;
    Ref<SceneObject> clickFinger;
    /// From a customer to the finger, in the world.
    Vec3 clickOffset{};
    /// Seconds without a touch.
    float checkTime = 5;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Remind();
    /// A lesson has fingers of its own. The wait goes on after it.
    void OnGuideStart() { HideFingers(); }
    void HideFingers();

    Identity QuickBuy = Identity::Global("QuickBuy");
    Identity LevelBtn = Identity::Global("GameBtn");
    Ref<DragFingerAnimator> fingerAnimator;
    Ref<Actor> actor;
    float timer = 0;
};

}  // namespace fendrake
