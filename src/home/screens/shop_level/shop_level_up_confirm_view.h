/*
 * Pairs a window comparing two shop levels with the controller that opens it when the shop levels
 * up.
 */
#pragma once

#include "app/windows/ui_manager.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Sets the shop's new level beside its last.
class ShopLevelUpConfirmView : public UIWindow {
public:
    static void Describe(engine::Type<ShopLevelUpConfirmView>& type);

    void OnShow() override;

private:
    // Each `old_` widget is filled from the previous level and its `new_` partner from the current
    // one.
    Ref<ui::Image> old_img;
    Ref<ui::Image> new_img;
    Ref<ui::Text> old_level_lab;
    Ref<ui::Text> new_level_lab;
    Ref<ui::Text> old_snack_lab;
    Ref<ui::Text> new_snack_lab;
    Ref<ui::Text> old_dis_lab;
    Ref<ui::Text> new_dis_lab;
    Ref<ui::Text> old_ear_lab;
    Ref<ui::Text> new_ear_lab;
};

class ShopLevelUpConfirmCtrl : public UIController {
public:
    static void Describe(Type<ShopLevelUpConfirmCtrl>& type);

    void OnShopLevelUp() { ShowWindow(WindowType::ShopLevelUpConfirm); }
};

}  // namespace fendrake
