#pragma once

#include "app/windows/ui_window.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

class Element;

/// After a lucky purchase, offers to raise the snack by two levels for a video or for diamonds.
class FreeUpgradeView : public UIWindow {
public:
    static void Describe(engine::Type<FreeUpgradeView>& type);

    void OnCrit(Element& bought);
    void DimandUp();
    /// Refused during the upgrade, and at first, when the tap may have been meant for the buy button.
    void Close() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickVideo(ADBtnStateComponent::BtnState state);
    Routine PlayAnim(bool isvideo);

    Ref<ui::Image> origin;
    Ref<ui::Image> target;
    Ref<ui::Text> name0;
    Ref<ui::Text> name1;
    Ref<ui::Text> lv0;
    Ref<ui::Text> lv1;
    Ref<Animator> animator;
    Ref<ADBtnStateComponent> aDBtnState;
    Ref<ui::Button> DiamoundBtn;
    int DiamoundNum = 0;

    std::shared_ptr<Element> element;
    float time = 0;
    bool isAnim = false;
};

}  // namespace fendrake
