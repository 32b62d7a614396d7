/*
 * Decides how a snack level is sold and draws one store entry from that decision. OfferFor reads
 * the shop's limits afresh on each call, and UpdateView passes its answer to the button and price
 * steps, where an empty offer means locked. The entry keeps the last known kind in buyType for the
 * purchase and for sprite lookups. SetData has to come first, since the other methods read the
 * goods and the store window that it sets.
 */
#include "home/screens/store/store_item_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/util/value_text.h"
#include "home/screens/store/store_view.h"
#include "home/screens/widgets/price_text.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/sprite_config.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {

// With gold reaching level 5 and diamonds level 7, level 5 sells for gold, 6 for diamonds and 8
// not at all. If 6 is the video level and the free offer is ready, it becomes AdReward instead.
std::optional<BuyType> OfferFor(int level) {
    const ShopController& shop = ShopController::Ins();
    if (level > shop.MaxDimondCanBuyLevel()) {
        return std::nullopt;
    }
    // This comes before the choice of currency, so a ready video takes the place of either price.
    if (level == shop.VideoRewardLevel() && shop.CanBuyElementByFree()) {
        return BuyType::AdReward;
    }
    return level > shop.MaxGlodCanBuyLevel() ? BuyType::Dimond : BuyType::Glod;
}

void StoreItemView::Describe(Type<StoreItemView>& type) {
    using Self = StoreItemView;
    type.Extends<View>().Field("bg0", &Self::bg0).Field("bg1", &Self::bg1).Field("level", &Self::level);
    type.Field("elementSprite", &Self::elementSprite).Field("shadowSprite", &Self::shadowSprite);
    type.Field("power", &Self::power).Field("rate", &Self::rate).Field("tagSprite", &Self::tagSprite);
    type.Field("buybtn", &Self::buybtn).Field("buy", &Self::buy).Field("icon", &Self::icon);
    type.Field("lockImage", &Self::lockImage).Field("AdText", &Self::AdText).Field("CostText", &Self::CostText);
    type.Field("buyTypeSprites", &Self::buyTypeSprites).Field("buySprites", &Self::buySprites);
    type.Field("material", &Self::material).Field("BuyEffect", &Self::BuyEffect);
    type.Action("OnClickBuy", &Self::OnClickBuy);
}

void StoreItemView::SetData(Goods& goods, StoreView& window) {
    elemt = goods;
    storeView = window;
    Owner().SetName(fmt::format("Snack{}", goods.level));
    UpdateView();
}

void StoreItemView::UpdateView() {
    const std::optional<BuyType> offer = OfferFor(elemt->level);
    // Without an offer the previous kind stays, which keeps buyType usable as an index into the
    // sprite lists.
    buyType = offer.value_or(buyType);
    ShowSnack();
    ShowButton(offer);
    ShowPrice(offer);
}

void StoreItemView::ShowSnack() {
    level->SetText(std::to_string(elemt->level));
    power->SetValue(elemt->Vo()->PowerPrecent);
    rate->SetValue(elemt->Vo()->RatePrecent);
    for (const Ref<ui::Image>& picture : {elementSprite, shadowSprite}) {
        SpriteConfig::Instance().SetSprite(*elemt, picture);
        // Both pictures need a first child, which shows on even levels only: on for level 4, off
        // for level 5.
        picture->Owner().Child(0)->SetActive(elemt->level % 2 == 0);
    }
    const bool reached = elemt->level <= GetModel<GameModel>().MaxElementLevel;
    bg0->SetActive(!reached);
    bg1->SetActive(reached);
}

void StoreItemView::ShowButton(std::optional<BuyType> offer) {
    buybtn->SetEnabled(offer.has_value());
    buy->SetEnabled(offer.has_value());
    lockImage->SetEnabled(!offer);
    buy->sprite = buySprites.at(static_cast<int>(buyType));
    // A locked entry takes the last icon, so a sprite for a new BuyType has to go in before it.
    icon->sprite = offer ? buyTypeSprites.at(static_cast<int>(buyType)) : buyTypeSprites.back();
    // An empty offer compares unequal to any value, so a locked entry gets the plain shader.
    icon->shader = offer == BuyType::AdReward ? material : Shader::Plain;
}

void StoreItemView::ShowPrice(std::optional<BuyType> offer) {
    const auto discount = GetModel<TechnologyModel>().GetCurTechnologyVo(TechnologyType::Discount);
    AdText->Owner().SetActive(offer == BuyType::AdReward);
    CostText->Owner().SetActive(offer == BuyType::Glod || offer == BuyType::Dimond);
    tagSprite->SetActive(offer == BuyType::Glod && discount);

    AdText->SetText("FREE");
    CostText->SetValue(buyType, buyType == BuyType::Dimond ? elemt->Vo()->sanckDemond : elemt->currentPrice());
    // The tag is active only when there is a discount, so this test also guards the reads of
    // discount below. BuffEffect is a fraction: 0.25 becomes 25 for the label.
    if (tagSprite->IsActiveSelf()) {
        tagSprite->GetComponentInChildren<ui::Text>(Search::IncludeInactive)
            ->SetText(Zanvo::ValueText(discount->BuffEffect * 100) + "% OFF");
    }
}

void StoreItemView::OnClickBuy() {
    ShopController::Ins().BuyElement(elemt->level, buyType, BuyOut::Shop);
    UpdateView();
    EffectConfig::PlayEffect(BuyEffect, Owner());
}

void StoreItemView::OnPointerClick(ui::PointerEventData& /*event*/) {
    if (OfferFor(elemt->level)) {
        // Passing the goods rather than the level picks the overload that only stores the
        // selection, so a tap does not scroll the list.
        storeView->SelectCurElement(elemt);
    }
}

}  // namespace fendrake
