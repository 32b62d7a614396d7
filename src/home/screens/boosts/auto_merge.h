#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

class BuffData;

/// Merges one pair when it is pressed, and shows the time that is left of the merging boost.
class AutoMergeBtn : public UIBehaviour {
public:
    static void Describe(Type<AutoMergeBtn>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClick();
    void UpdateView();

    Ref<ui::Text> timerText;
    Ref<ui::Image> fadeImg;
    /// Shown without the boost; the next two with it.
    Ref<SceneObject> tagImg;
    Ref<SceneObject> fingerImg;
    Ref<SceneObject> mask_bg;
    Ref<BuffData> buff;
};

/// Offers the merging boost for a video or for diamonds.
class AutoMergeView : public UIWindow {
public:
    static void Describe(engine::Type<AutoMergeView>& type);

private:
    void OnCreate() override;
    void OnClickAdBtn(ADBtnStateComponent::BtnState state);
    void OnClickFreeBtn();
    /// During the tutorial the boost is free.
    void OnClickGuideBtn() { Grant(); }
    void OnClickDiamondBtn();
    void Grant();

    Ref<ADBtnStateComponent> aDBtnState;
    /// Says how long the merging lasts.
    Ref<ui::Text> text;
};

}  // namespace fendrake
