#pragma once

#include "app/windows/ui_window.h"
#include "battle/loadout/develop_model.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

/// The share of a development that is left, and its time in words.
void ShowCountdown(const Prop& prop, ui::Image& fill, ui::Text& time);

/// Starts one prop's development, and speeds it up. It is a panel of the workshop, and a window of its own.
class DevelopUpView : public UIWindow {
public:
    static void Describe(engine::Type<DevelopUpView>& type);

    void ShowDevelopUpView(Prop& prop);
    /// Does nothing until a prop has been shown.
    void StateUpdate();
    /// As a window, it shows the prop that has come furthest.
    void OnShow() override { ShowDevelopUpView(*GetModel<DevelopModel>().GetProp()); }

private:
    void OnCreate() override;
    void Update() override;

    void DesBtnClick();
    void DimandUp();
    void OnClickVideoBtn(ADBtnStateComponent::BtnState state);
    void TimeUp();
    void TimeUpGet(Prop& prop);
    void SetPrice(int diamonds);
    /// "Shield1".
    std::string Detail() const;
    void ReportVideo(std::string_view state) const;

    Ref<Prop> NowProp;
    int DiamoundBuyPrice = 2;

    Ref<ui::Image> Icon;
    Ref<ui::Image> IconMask;
    Ref<SceneObject> Lock;
    /// The prop's name, what it is, and the player's level that it needs.
    Ref<ui::Text> des;
    Ref<ui::Text> FeaturesDes;
    Ref<ui::Text> level;
    Ref<ui::Text> TimeText;
    Ref<ui::Button> DesBtn;
    Ref<ui::Text> btntext;
    /// Holds the two ways of speeding up.
    Ref<SceneObject> DevelopingBtn;
    Ref<ui::Button> DiamoundBtn;
    Ref<ui::Text> DiamoundPrice;
    Ref<ADBtnStateComponent> aDBtnState;
    Ref<ui::Text> VeidoTime;
};

}  // namespace fendrake
