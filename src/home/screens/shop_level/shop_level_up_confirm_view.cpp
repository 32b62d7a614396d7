/*
 * Fills a window that compares the shop level just reached with the one before it. The controller
 * opens it on OnShopLevelUp, and OnShow reads both levels from ShopController, so the level must
 * already have changed by then. Each pair of widgets gets the old value and the new.
 */
#include "home/screens/shop_level/shop_level_up_confirm_view.h"

#include "app/audio/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/shop_level/shop_level_texts.h"
#include "shop/presentation/text_config.h"
#include "shop/store/shop_controller.h"

namespace fendrake {

void ShopLevelUpConfirmView::Describe(engine::Type<ShopLevelUpConfirmView>& type) {
    using Self = ShopLevelUpConfirmView;
    type.Extends<UIWindow>().Field("old_img", &Self::old_img).Field("new_img", &Self::new_img);
    type.Field("old_level_lab", &Self::old_level_lab).Field("new_level_lab", &Self::new_level_lab);
    type.Field("old_snack_lab", &Self::old_snack_lab).Field("new_snack_lab", &Self::new_snack_lab);
    type.Field("old_dis_lab", &Self::old_dis_lab).Field("new_dis_lab", &Self::new_dis_lab);
    type.Field("old_ear_lab", &Self::old_ear_lab).Field("new_ear_lab", &Self::new_ear_lab);
}

void ShopLevelUpConfirmView::OnShow() {
    const ShopLevelData& now = ShopController::Ins().CurrentInfo();
    // Held in a local Ref because `before` may refer to its target for the rest of the method.
    const Ref<const ShopLevelData> previous = ShopController::Ins().PreviousInfo();
    // With no previous level, both columns show the current one: if that is level 1, the window
    // reads 1 beside 1.
    const ShopLevelData& before = previous ? *previous : now;

    old_img->sprite = PreviewOf(before);
    new_img->sprite = PreviewOf(now);
    TextConfig::SetLevelText(old_level_lab, before.Level());
    TextConfig::SetLevelText(new_level_lab, now.Level());
    TextConfig::SetLevelText(old_snack_lab, before.MaxSnackLv());
    TextConfig::SetLevelText(new_snack_lab, now.MaxSnackLv());
    old_dis_lab->SetText(DiscountText(before));
    new_dis_lab->SetText(DiscountText(now));
    old_ear_lab->SetText(EarningText(before));
    new_ear_lab->SetText(EarningText(now));
    AudioManager::PlayClip(AudioManager::Clip::引导结束);
}

void ShopLevelUpConfirmCtrl::Describe(Type<ShopLevelUpConfirmCtrl>& type) {
    type.Extends<UIController>().Listen(ShopEvent::OnShopLevelUp, "OnShopLevelUp",
                                        &ShopLevelUpConfirmCtrl::OnShopLevelUp);
}

}  // namespace fendrake
