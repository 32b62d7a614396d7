#pragma once

#include "app/windows/ui_manager.h"
#include "engine/render/sprite.h"
#include "home/screens/widgets/ad_buttons.h"
#include "shop/rewards/signin_controller.h"

namespace fendrake {

/// One day of the sign-in calendar.
class SigninItemView : public Component {
public:
    using EffectAssetDic = OrderedMap<SigninRewardType, Ref<Sprite>>;

    static void Describe(Type<SigninItemView>& type);
    static std::string GetValueText(SigninRewardType type, int value);

    void SetData(int id);

    /// Marks today.
    Ref<SceneObject> effect;

private:
    void ShowReward(ui::Image& icon, ui::Text& amount, SigninRewardType type, int value) const;

    Ref<ui::Text> title_text;
    Ref<ui::Text> value_text;
    Ref<ui::Image> icon_image;
    // For a skin that the last day shows beside its reward.
    Ref<ui::Text> value_text2;
    Ref<ui::Image> icon_image2;
    // For a day that has been claimed.
    Ref<ui::Image> mark_image;
    Ref<ui::Image> mask_image;
    EffectAssetDic icon_dic;
};

/// The week's calendar. It stays open until today's reward has been taken.
class SigninView : public UIWindow {
public:
    static void Describe(engine::Type<SigninView>& type);

    void Close() override;
    void RefreshView() override { UpdateView(); }
    void UpdateView();
    /// Starts the next week after the last day of one.
    void ChangeValue();
    void OnClickBtn() { SigninController::Ins().Signin(false); }
    void OnClickFreeBuy();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNewDay();

    Ref<SceneObject> items_root;
    std::vector<Ref<SigninItemView>> items;
    Ref<ui::Text> des_text;
    Ref<ui::Button> signin_btn;
    Ref<ui::Button> close_btn;
    Ref<ADBtnStateComponent> aDBtnState;
};

/// Notes that the sign-in opened while the player was elsewhere, and keeps other pop-ups back on the return home.
class SigninViewCtrl : public UIController {
public:
    static void Describe(Type<SigninViewCtrl>& type);

    void CheckState();
    bool OnOpenView(const UIWindow& window) { return window.Type == WindowType::Main && std::exchange(isShow, false); }

    bool isShow = false;
};

}  // namespace fendrake
