/*
 * Fills a strip of cards with the goods on sale and lets a tap on a card buy its snack. The bar
 * refills the strip on enabling and on the listened shop and game events, giving each card its
 * goods through SetData. A card asks OfferFor how its level is sold and keeps the answer in
 * buyType, which the drawing steps and the tap then share. Each card also registers its object
 * under a name made from its level, so a card that gets other goods has to move its registration
 * along.
 */
#include "home/screens/store/shop_bar.h"

#include "app/scene/identity_manager.h"
#include "app/time/task_queue_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/store/store_item_view.h"
#include "home/screens/widgets/price_text.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/guide/guide_controller.h"
#include "shop/presentation/sprite_config.h"
#include "shop/store/shop_controller.h"

namespace fendrake {
namespace {

/// The opening tutorial gives this level away.
constexpr int kGuideLevel = 2;

}  // namespace

void ShopBarView::Describe(Type<ShopBarView>& type) {
    type.Extends<GameBehaviour>().Field("scrollLoop", &ShopBarView::scrollLoop);
    type.Field("itemPrefab", &ShopBarView::itemPrefab).Field("effectObj", &ShopBarView::effectObj);
    type.Listen(ShopEvent::OnLastFreeTimeChange, "UpdateView", &ShopBarView::UpdateView);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateView", &ShopBarView::UpdateView);
    type.Listen(GameEvent::OnMaxLevelCountUpdate, "UpdateView", &ShopBarView::UpdateView);
    type.Listen(GameEvent::OnAddCustomer, "UpdateView", &ShopBarView::UpdateView);
    type.Listen(ShopEvent::OnShopLevelUp, "OnShopLevelUp", &ShopBarView::OnShopLevelUp);
}

void ShopBarView::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

void ShopBarView::UpdateView() {
    const ShopController& shop = ShopController::Ins();
    const std::vector<Ref<Goods>> goods = shop.GetSellingGoods();
    // The callback holds its own copy of the goods, so it stays valid if the scroll loop calls it
    // after this method has returned.
    scrollLoop->InitChilds(std::ssize(goods), itemPrefab, [goods](int index, SceneObject& item) {
        item.GetComponent<ShopBarItem>()->SetData(*goods[index]);
    });
    const auto best =
        std::ranges::find(goods, shop.MaxGlodCanBuyLevel(), [](const Ref<Goods>& item) { return item->level; });
    // The index counts places in the list, not levels: with goods of levels 3, 4 and 5 and a best
    // gold level of 4, it is 1. If that level is not in the list, it is -1.
    scrollLoop->SetIndex(best == goods.end() ? -1 : static_cast<int>(best - goods.begin()));
}

void ShopBarView::OnShopLevelUp() {
    TaskQueueManager::Instance().Enqueue("ShopBarEffect", {this, [this] { effectObj->SetActive(true); }}, true, 0);
}

void ShopBarItem::Describe(Type<ShopBarItem>& type) {
    using Self = ShopBarItem;
    type.Extends<GameBehaviour>().Field("contentObj", &Self::contentObj).Field("level", &Self::level);
    type.Field("elementSprite", &Self::elementSprite).Field("eleShadow", &Self::eleShadow);
    type.Field("tagSprite", &Self::tagSprite).Field("redLine", &Self::redLine).Field("cost", &Self::cost);
    type.Field("freeTag_lab", &Self::freeTag_lab).Field("freeCost_lab", &Self::freeCost_lab);
    type.Field("buyType_image", &Self::buyType_image).Field("buyTypeSprites", &Self::buyTypeSprites);
    type.Field("bg_img", &Self::bg_img).Field("bgSprites", &Self::bgSprites);
    // UpdateView reads the current guide step, so a card has to be redrawn when a guide starts or
    // ends.
    type.Listen(GuideEvent::OnGuideStart, "UpdateView", &Self::UpdateView)
        .Listen(GuideEvent::OnGuideEnd, "UpdateView", &Self::UpdateView);
}

std::string ShopBarItem::IdentityName() const {
    return fmt::format("SnackbarItem{}", elemt->level);
}

void ShopBarItem::SetData(Goods& goods) {
    IdentityManager& identities = IdentityManager::Instance();
    // A neighbour may have taken the old level over already.
    if (elemt && identities.GetObj(IdentityName()) == &Owner()) {
        // If two cards move from levels 3 and 4 to 4 and 5, the first registers itself as
        // "SnackbarItem4" before the second gets here. The second must then leave that name alone.
        identities.DereigsterIdentity(IdentityName());
    }
    elemt = goods;
    UpdateView();
    // The name is built from elemt, so this must follow the assignment, just as the removal above
    // must come before it.
    identities.ReigsterIdentity(IdentityName(), Owner());
}

void ShopBarItem::UpdateView() {
    // A guide event can arrive before SetData has run, so a card without goods counts as having no
    // offer and hides its content.
    const std::optional<BuyType> offer = elemt ? OfferFor(elemt->level) : std::nullopt;
    contentObj->SetActive(offer.has_value());
    if (!offer) {
        return;
    }
    const bool isGift = GuideController::Ins().CurrentGuide == GuideStep::StartGuide && elemt->level == kGuideLevel;
    // The gift replaces whatever the offer was, but only for a level that has one, because the
    // method has returned otherwise.
    buyType = isGift ? BuyType::Guide : *offer;

    elementSprite->sprite = {};
    eleShadow->sprite = {};
    SpriteConfig::Instance().SetSprite(*elemt, elementSprite, eleShadow);
    level->SetText(fmt::format("LV.{}", elemt->level));
    ShowPrice();
    ShowDiscount();
}

void ShopBarItem::ShowPrice() {
    const bool isFree = buyType == BuyType::Guide || buyType == BuyType::AdReward;
    bg_img->sprite = bgSprites.at(isFree);
    freeTag_lab->Owner().SetActive(isFree);
    freeCost_lab->Owner().SetActive(isFree);
    buyType_image->Owner().SetActive(buyType != BuyType::Guide);
    // The icon is looked up even when it is hidden for a gift, so buyTypeSprites needs an entry
    // for Guide too; at() throws when the index is out of range.
    buyType_image->sprite = buyTypeSprites.at(static_cast<int>(buyType));
    cost->Owner().SetActive(!isFree);
    cost->SetValue(buyType, buyType == BuyType::Dimond ? elemt->Vo()->sanckDemond : elemt->currentPrice());
}

void ShopBarItem::ShowDiscount() {
    const TechnologyModel::Row discount = ShopController::Ins().CurrentInfo().DiscountVo;
    // The tag belongs to gold prices alone: a snack sold for diamonds, a video or as a gift hides
    // it even while a discount runs.
    tagSprite->Owner().SetActive(buyType == BuyType::Glod && discount);
    if (discount) {
        tagSprite->sprite = SpriteConfig::Instance().ShopAtlas->GetSprite(discount->TagName);
    }
    if (redLine) {
        redLine->Owner().SetActive(false);
    }
}

void ShopBarItem::OnPointerClick(ui::PointerEventData& /*event*/) {
    // The offer is asked for again because it may have ended since the card was drawn. It only
    // decides whether to buy; buyType is what gets passed on, so that a tutorial gift stays a
    // gift.
    if (OfferFor(elemt->level)) {
        ShopController::Ins().BuyElement(elemt->level, buyType, BuyOut::Shop);
        UpdateView();
    }
}

}  // namespace fendrake
