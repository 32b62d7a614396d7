#pragma once

#include "app/windows/ui_window.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

class SliderGroup;

/// Sells the speed boost, and shows how much of it is left.
class CharmView : public UIWindow {
public:
    static void Describe(engine::Type<CharmView>& type);

    void OnClickDimondBuy();
    void OnClickFreeBuy();

private:
    void OnCreate() override;
    void Update() override;

    Ref<ADBtnStateComponent> aDBtnState;
    Ref<SliderGroup> slider;
    Ref<ui::Text> timeText;
    Ref<ui::Text> dimondText;
    Color runningColor;
    Color endedColor;
};

/// The same as one row, whose button asks for a video while there is one and for diamonds otherwise.
class CharmItem : public View {
public:
    static void Describe(Type<CharmItem>& type);

    void UpdateView();
    void OnClickDimondBuy();
    void OnClickVideo();

private:
    void OnEnable() override;
    void Update() override;

    Ref<ui::Slider> Slider;
    Ref<ui::Text> TimeText;
    Ref<ui::Text> DimondText;
    Ref<SceneObject> AdButton;
    Ref<SceneObject> DiaButton;
};

}  // namespace fendrake
