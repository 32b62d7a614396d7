#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

class ShopLevelData;

/// Lists the shop's levels: those still to come first, then those it has been through.
class ShopLevelUpView : public UIWindow {
public:
    static void Describe(engine::Type<ShopLevelUpView>& type);

    void RefreshView() override;

private:
    Ref<SceneObject> grid;
};

/// One level of the shop: what it brings, and what it takes to get there.
class ShopLevelUpItem : public GameBehaviour {
public:
    static void Describe(Type<ShopLevelUpItem>& type);

    bool ListenEventOnlyActive() const override { return true; }

    void SetLevel(int lv);
    void UpdateView();

private:
    void OnCreate() override;
    void ShowRates(bool reached);
    void ShowRequirement(bool reached);

    Ref<ui::Text> level_lab;
    Ref<ui::Text> des_lab;
    Ref<ui::Image> image;
    /// Veils the levels beyond the next.
    Ref<ui::Image> mask;
    Ref<ui::Text> old_cha_lab;
    Ref<ui::Text> old_dis_lab;
    Ref<ui::Text> old_ear_lab;
    Ref<ui::Text> new_cha_lab;
    Ref<ui::Text> new_dis_lab;
    Ref<ui::Text> new_ear_lab;
    Ref<ui::Button> lvup_btn;
    Ref<ui::Text> cost_lab;
    Ref<SceneObject> lock_btn;
    Ref<ui::Text> unlock_lab;

    Ref<const ShopLevelData> info;
    Ref<const ShopLevelData> pre_info;
};

}  // namespace fendrake
