/*
 * Lists the shop's levels and offers the way up to those still ahead. RefreshView gives each grid
 * item a level number; SetLevel looks up that level and the one before it, and UpdateView draws
 * the item from the two. A level-up event redraws an item in place, while the order is set by
 * RefreshView.
 */
#include "home/screens/shop_level/shop_level_up_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/shop_level/shop_level_texts.h"
#include "shop/presentation/text_config.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {

void ShopLevelUpView::Describe(engine::Type<ShopLevelUpView>& type) {
    type.Extends<UIWindow>().Field("grid", &ShopLevelUpView::grid);
}

void ShopLevelUpView::RefreshView() {
    const int current = ShopController::Ins().CurShopLevel();
    const int count = std::ssize(ShopController::Ins().GetAllShopLevelInfo());
    TransformExtend::UpdateChild(*grid, count, [&](int index, SceneObject& item) {
        // Counts on from the current level and wraps, so the current one comes last: at level 2 of
        // 5 the items read 3, 4, 5, 1, 2.
        item.GetComponent<ShopLevelUpItem>()->SetLevel((current + index) % count + 1);
    });
}

void ShopLevelUpItem::Describe(Type<ShopLevelUpItem>& type) {
    using Self = ShopLevelUpItem;
    type.Extends<GameBehaviour>().Field("level_lab", &Self::level_lab).Field("des_lab", &Self::des_lab);
    type.Field("image", &Self::image).Field("mask", &Self::mask);
    type.Field("old_cha_lab", &Self::old_cha_lab).Field("new_cha_lab", &Self::new_cha_lab);
    type.Field("old_dis_lab", &Self::old_dis_lab).Field("new_dis_lab", &Self::new_dis_lab);
    type.Field("old_ear_lab", &Self::old_ear_lab).Field("new_ear_lab", &Self::new_ear_lab);
    type.Field("lvup_btn", &Self::lvup_btn).Field("cost_lab", &Self::cost_lab);
    type.Field("lock_btn", &Self::lock_btn).Field("unlock_lab", &Self::unlock_lab);
    type.Listen(ShopEvent::OnShopLevelUp, "UpdateView", &Self::UpdateView);
}

void ShopLevelUpItem::OnCreate() {
    GameBehaviour::OnCreate();
    lvup_btn->onClick += [] { ShopController::Ins().LevelUp(); };
}

void ShopLevelUpItem::SetLevel(int lv) {
    info = ShopController::Ins().GetShopLevelData(lv);
    // For level 1 this asks for level 0, so the result must not be relied on: `pre_info` is
    // dereferenced only for levels still ahead.
    pre_info = ShopController::Ins().GetShopLevelData(lv - 1);
    Owner().SetName(fmt::format("ShopLevel{}", lv));
    UpdateView();
}

void ShopLevelUpItem::UpdateView() {
    // The level-up event can arrive before SetLevel has given the item a level.
    if (!info) {
        return;
    }
    const int levelsAhead = info->Level() - ShopController::Ins().CurShopLevel();
    TextConfig::SetLevelText(level_lab, info->Level());
    des_lab->SetTerm(info->StoreLevelInfo->DesKey);
    image->sprite = PreviewOf(*info);
    mask->SetEnabled(levelsAhead > 1);
    ShowRates(levelsAhead <= 0);
    ShowRequirement(levelsAhead <= 0);
}

void ShopLevelUpItem::ShowRates(bool reached) {
    // A reached level shows its own rates in the old column and hides the new one.
    const ShopLevelData& before = reached ? *info : *pre_info;
    const auto show = [&](ui::Text& old, ui::Text& next, std::string (*textOf)(const ShopLevelData&)) {
        old.SetText(textOf(before));
        next.SetText(textOf(*info));
        next.Owner().SetActive(!reached);
    };
    show(*old_cha_lab, *new_cha_lab, CharmText);
    show(*old_dis_lab, *new_dis_lab, DiscountText);
    show(*old_ear_lab, *new_ear_lab, EarningText);
}

void ShopLevelUpItem::ShowRequirement(bool reached) {
    // Both the needed snack level and the cost come from the level before: if its MaxSnackLv is
    // 10, a player at 9 sees the lock and one at 10 sees the button.
    const bool locked = !reached && GameController::Ins().CurMaxSnackLevel() < pre_info->MaxSnackLv();
    lock_btn->SetActive(locked);
    lvup_btn->Owner().SetActive(!reached && !locked);
    if (!reached) {
        unlock_lab->SetTerm("unlcok_shop_lab", {{"level", pre_info->MaxSnackLv()}});
        cost_lab->SetText(Extend::NumberToString(pre_info->Cost()));
    }
}

}  // namespace fendrake
