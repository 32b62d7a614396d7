/*
 * Shows when the shop has a free offer, and hands out the video reward. StoreFreeTag polls
 * ShopController, while StoreRewardItem displays the controller's video reward level and buys it
 * as an ad reward.
 */
#include "home/screens/store/free_offer.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/store/shop_controller.h"

namespace fendrake {

void StoreFreeTag::Describe(Type<StoreFreeTag>& type) {
    type.Extends<Component>().Field("tagImage", &StoreFreeTag::tagImage).Field("newTag", &StoreFreeTag::newTag);
}

void StoreFreeTag::OnEnable() {
    UpdateState();
    // The first repeat comes a second later, which is why the state is also set directly above.
    InvokeRepeating({this, &StoreFreeTag::UpdateState}, 1, 1);
}

void StoreFreeTag::UpdateState() {
    const bool isFree = ShopController::Ins().CanBuyElementByFree();
    tagImage->SetActive(isFree);
    // `newTag` may be unset. The free tag takes precedence, so an update never leaves both
    // showing.
    if (newTag) {
        newTag->SetActive(!isFree && GetModel<StoreModel>().newElementFlag > 0);
    }
}

void StoreRewardItem::Describe(Type<StoreRewardItem>& type) {
    type.Extends<GameBehaviour>().Field("lv_lab", &StoreRewardItem::lv_lab).Field("icon", &StoreRewardItem::icon);
    type.Field("shdow", &StoreRewardItem::shdow).Action("OnClickBuyBtn", &StoreRewardItem::OnClickBuyBtn);
}

void StoreRewardItem::OnEnable() {
    GameBehaviour::OnEnable();
    const int level = ShopController::Ins().VideoRewardLevel();
    TextConfig::SetLevelText(lv_lab, level);
    SpriteConfig::Instance().SetElementSprite(level, icon, shdow);
}

void StoreRewardItem::OnClickBuyBtn() {
    ShopController& shop = ShopController::Ins();
    // The level is asked for again at the click, so a change since OnEnable counts.
    shop.BuyElement(shop.VideoRewardLevel(), BuyType::AdReward, BuyOut::Shop);
}

}  // namespace fendrake
