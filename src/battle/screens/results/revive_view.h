#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

/// Offers for a few seconds to revive the tank: for a video, for diamonds when there is none, and to beginners for
/// free.
class UIVolleronRestartView : public UIWindow {
public:
    static void Describe(engine::Type<UIVolleronRestartView>& type);

    void Init() override;
    void OnShow() override;
    bool ListenEventOnlyActive() const override { return true; }

private:
    Routine RunOut();
    void OnClickVideo(ADBtnStateComponent::BtnState state);
    void PayDiamonds();
    void Revive();
    void GiveUp();

    Ref<ADBtnStateComponent> aDBtnState;
    Ref<SceneObject> DiamoundBtn;
    Ref<ui::Text> price;
    int DiamoundNum = 0;
    Ref<ui::Image> CountDown;
    Ref<ui::Text> CountDownText;
    float offerSeconds = 5;
};

}  // namespace fendrake
