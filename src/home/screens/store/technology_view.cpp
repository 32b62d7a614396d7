/*
 * Sorts the technologies for display and shows each as an entry that is for sale, locked or owned.
 * TechnologyView refills the list on enabling and after a level change, handing every entry its
 * row and a click handler. An entry works out its standing from the model each time it is drawn or
 * its buy button is pressed, so it stores no standing of its own.
 */
#include "home/screens/store/technology_view.h"

#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/util/value_text.h"
#include "home/screens/widgets/price_text.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/announcements.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {

std::vector<TechnologyModel::Row> TechnologiesInListOrder() {
    const TechnologyModel& model = GetModel<TechnologyModel>();
    const auto table = GetConfig<TechnologyValueCfg>()->Rows();
    std::vector<TechnologyModel::Row> rows(table.begin(), table.end());
    std::ranges::stable_sort(rows, {}, [&](const TechnologyModel::Row& row) {
        const bool owned = model.IsOwned(*row);
        // False sorts before true, so the negated tests put buyable rows first, then owned, then
        // locked ones. Within a group the type decides, and the negated level puts owned levels 1,
        // 2 and 3 of one type in the order 3, 2, 1. Other rows of the same type tie at 0, and the
        // stable sort keeps them in table order.
        return std::tuple(!model.IsCanBuy(*row), !owned, TypeOf(*row), owned ? -row->Level : 0);
    });
    return rows;
}

void TechnologyView::Describe(Type<TechnologyView>& type) {
    type.Extends<View>()
        .Field("scrollLoop", &TechnologyView::scrollLoop)
        .Field("itemPrefab", &TechnologyView::itemPrefab);
    type.Listen(TechnologyEvent::OnCurLevelUpdate, "UpdateView", &TechnologyView::UpdateView);
}

void TechnologyView::OnEnable() {
    View::OnEnable();
    UpdateView();
}

void TechnologyView::UpdateView() {
    const std::vector<TechnologyModel::Row> rows = TechnologiesInListOrder();
    const auto fill = [this, rows](int index, SceneObject& item) {
        // Each entry gets its own row, and OnClickItem as the handler that a tap on the entry
        // calls with that row.
        item.GetComponent<TechnologyItemView>()->SetData(rows[index], {this, &TechnologyView::OnClickItem});
    };
    scrollLoop->InitChilds(std::ssize(rows), itemPrefab, {this, fill});
}

void TechnologyItemView::Describe(Type<TechnologyItemView>& type) {
    using Self = TechnologyItemView;
    type.Extends<View>().Field("level", &Self::level).Field("precent", &Self::precent).Field("desc", &Self::desc);
    type.Field("iconImage", &Self::iconImage).Field("buy", &Self::buy).Field("State", &Self::State);
    type.Field("stateSprites", &Self::stateSprites).Field("cost", &Self::cost).Field("lockImage", &Self::lockImage);
    type.Field("owner", &Self::owner).Action("OnClickBuyBtn", &Self::OnClickBuyBtn);
}

void TechnologyItemView::SetData(TechnologyModel::Row row, ClickHandler handler) {
    data = row;
    onClick = std::move(handler);
    UpdateView();
}

TechnologyItemView::Standing TechnologyItemView::CurrentStanding() const {
    const TechnologyModel& model = GetModel<TechnologyModel>();
    // Being for sale is tested first and so wins over the other two; a row that is neither for
    // sale nor owned counts as locked.
    if (model.IsCanBuy(*data)) {
        return Standing::CanBuy;
    }
    return model.IsOwned(*data) ? Standing::Owned : Standing::Locked;
}

void TechnologyItemView::UpdateView() {
    // The tag is a key, and shows in the player's language.
    level->SetText(fmt::format("LV.{} {}", data->Level, Localization::Translate(data->TagName)));
    // BuffEffect is a fraction, so 0.5 is shown as 50 percent.
    precent->SetText(Zanvo::ValueText(data->BuffEffect * 100) + "%");
    desc->SetTerm(data->Buff_desc);
    SpriteConfig::Instance().SetStoreSprite(iconImage, *data);

    const Standing standing = CurrentStanding();
    // The standing is used as an index, so stateSprites needs three sprites in the order of the
    // enum; at() throws if one is missing.
    State->sprite = stateSprites.at(static_cast<int>(standing));
    buy->SetEnabled(standing == Standing::CanBuy);
    cost->Owner().Parent()->SetActive(standing == Standing::CanBuy);
    cost->SetValue(BuyType::Glod, data->BuffPrice);
    lockImage->SetEnabled(standing == Standing::Locked);
    owner->SetEnabled(standing == Standing::Owned);
}

void TechnologyItemView::OnClickBuyBtn() {
    // The standing is checked again at the press, so a row that is no longer for sale sends
    // neither the report nor the request.
    if (CurrentStanding() == Standing::CanBuy) {
        Analytics().Event("ShopOfferUnlock", {"Type", data->Buff_name, "Level", data->Level, "State", "Click"});
        // Nothing is redrawn here. TechnologyView listens for the level change and refills the
        // list, which may also move this row.
        Dispatch(InputEvent::BuyTechnology, *data);
    }
}

}  // namespace fendrake
