/*
 * Shows the technologies as cards in the shared list order and sends a purchase request when one
 * is tapped. The bar refills its cards on enabling and whenever a technology's level changes. Each
 * card keeps its table row and reads from the model whether that row is locked or owned.
 */
#include "home/screens/store/technology_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/store/technology_view.h"
#include "home/screens/widgets/price_text.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/presentation/extend.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {

void TechnologyBarView::Describe(Type<TechnologyBarView>& type) {
    type.Extends<GameBehaviour>().Field("scrollLoop", &TechnologyBarView::scrollLoop);
    type.Field("itemPrefab", &TechnologyBarView::itemPrefab);
    type.Listen(TechnologyEvent::OnCurLevelUpdate, "UpdateView", &TechnologyBarView::UpdateView);
}

void TechnologyBarView::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

void TechnologyBarView::UpdateView() {
    const std::vector<TechnologyModel::Row> rows = TechnologiesInListOrder();
    // The rows are copied into the callback, which therefore does not depend on this method's
    // local list.
    scrollLoop->InitChilds(std::ssize(rows), itemPrefab, [rows](int index, SceneObject& item) {
        item.GetComponent<TechnologyBarItem>()->SetData(rows[index]);
    });
}

void TechnologyBarItem::Describe(Type<TechnologyBarItem>& type) {
    using Self = TechnologyBarItem;
    type.Extends<GameBehaviour>().Field("content_obj", &Self::content_obj).Field("level", &Self::level);
    type.Field("des_lab", &Self::des_lab).Field("rate_Lab", &Self::rate_Lab).Field("ownedLab", &Self::ownedLab);
    type.Field("iconImage", &Self::iconImage).Field("buyTypeImage", &Self::buyTypeImage).Field("cost", &Self::cost);
    type.Field("discount_sprites", &Self::discount_sprites).Field("discount_sprite_map", &Self::discount_sprite_map);
}

void TechnologyBarItem::SetData(TechnologyModel::Row row) {
    data = row;
    UpdateView();
}

void TechnologyBarItem::UpdateView() {
    const TechnologyModel& model = GetModel<TechnologyModel>();
    level->SetText(fmt::format("LV.{}", data->Level));
    content_obj->SetActive(!model.IsLock(*data));
    // A locked card hides its content and stops here, so its other labels and pictures keep their
    // old values until it is unlocked.
    if (model.IsLock(*data)) {
        return;
    }
    const bool isDiscount = TypeOf(*data) == TechnologyType::Discount;
    des_lab->SetTerm(isDiscount ? "Discount" : "Earning");
    // A discount lowers what is paid and gets a minus; the other types are shown as a gain in
    // earnings.
    rate_Lab->SetText((isDiscount ? "-" : "+") + Extend::RateToString(data->BuffEffect));
    if (isDiscount) {
        iconImage->sprite = DiscountSprite();
    } else {
        SpriteConfig::Instance().SetSprite(iconImage, *data);
    }

    const bool owned = model.IsOwned(*data);
    cost->SetValue(BuyType::Glod, data->BuffPrice);
    cost->Owner().SetActive(!owned);
    buyTypeImage->Owner().SetActive(!owned);
    ownedLab->Owner().SetActive(owned);
}

Ref<Sprite> TechnologyBarItem::DiscountSprite() const {
    // The first limit that is not below the effect wins, so the map has to be in ascending order.
    // With limits 0.1, 0.2 and 0.3, an effect of 0.15 takes the second sprite. Each limit needs a
    // sprite at the same place, or at() throws.
    const auto limit = std::ranges::find_if(discount_sprite_map, [&](float most) { return most >= data->BuffEffect; });
    if (limit != discount_sprite_map.end()) {
        return discount_sprites.at(limit - discount_sprite_map.begin());
    }
    // An effect above all limits keeps the picture the card already has, and falls back to the
    // last sprite if it has none.
    return iconImage->sprite ? iconImage->sprite : discount_sprites.back();
}

void TechnologyBarItem::OnPointerClick(ui::PointerEventData& /*event*/) {
    // The card only asks for the purchase; the redraw that follows reads the outcome from the
    // model.
    Dispatch(InputEvent::BuyTechnology, *data);
    UpdateView();
}

}  // namespace fendrake
