#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"
#include "shop/rewards/unlock_controller.h"

namespace fendrake {

/// Announces each feature as it opens, once the home screen is in front.
class UnLockTriggerView : public View {
public:
    static void Describe(Type<UnLockTriggerView>& type);

    /// Ends by dispatching OnNewUIOpen, for which the feature's button waits.
    Routine StartAnim(Ref<const UnLockData> data);

private:
    void OnUnlock(const UnLockData& data);

    Ref<ui::Image> iconImage;
    Ref<ui::Text> text;
    Ref<Animator> animtor;
};

/// Flies a feature's icon from the middle of the screen to its button.
class UnlockEntryTrigger : public GameBehaviour {
public:
    static void Describe(Type<UnlockEntryTrigger>& type);

    void PlayAnim();

private:
    void FlyIn();

    UnlockType m_type = UnlockType::ShopLevelUp;
    Ref<SceneObject> icon;
};

/// Keeps its object's button grey and deaf until the feature has been announced.
class UnlockStateCtrl : public GameBehaviour {
public:
    static void Describe(Type<UnlockStateCtrl>& type);

    bool ListenEventOnlyActive() const override { return true; }

    void UpdateState();
    void OnUnlock(const UnLockData& data);

private:
    void OnEnable() override;

    UnlockType unlockType = UnlockType::ShopLevelUp;
    Ref<SceneObject> Effect;
    /// A sign that something waits inside, kept out of sight while the feature is closed.
    Ref<ui::CanvasGroup> badge;
};

/// Shows the text on its object while the feature is closed, with the level that opens it as the parameter "value".
class UnlockText : public GameBehaviour {
public:
    static void Describe(Type<UnlockText>& type);

    bool ListenEventOnlyActive() const override { return true; }

    void UpdateState();

private:
    void OnEnable() override;

    UnlockType unlockType = UnlockType::ShopLevelUp;
};

}  // namespace fendrake
