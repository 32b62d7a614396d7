/*
 * Lays out the snack levels in rows and keeps track of the selected one. StoreView works out the
 * number of rows and fills each with its goods, and TankGroup turns those goods into entries that
 * it reuses between fills. The selection outlives a refresh, so later updates leave it alone.
 */
#include "home/screens/store/store_view.h"

#include "home/screens/store/store_item_view.h"
#include "home/screens/widgets/ad_buttons.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/store/shop_controller.h"

namespace fendrake {

void StoreView::Describe(engine::Type<StoreView>& type) {
    type.Extends<UIWindow>().Field("scrollLoop", &StoreView::scrollLoop).Field("GroupPrefab", &StoreView::GroupPrefab);
    type.Field("GroupCount", &StoreView::GroupCount);
    // SelectCurElement has two overloads, and the cast picks the one that takes a level.
    type.Action("SelectCurElement", static_cast<void (StoreView::*)(int)>(&StoreView::SelectCurElement));
    type.Listen(ShopEvent::OnLastFreeTimeChange, "UpdateView", &StoreView::UpdateView);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateView", &StoreView::UpdateView);
    type.Listen(ShopEvent::OnShopLevelUp, "OnCurLevelUpdate", &StoreView::OnCurLevelUpdate);
}

void StoreView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
    // The rows are filled before this jump, and a ready free snack takes over the selection that
    // UpdateView may just have made.
    if (ShopController::Ins().CanBuyElementByFree()) {
        SelectCurElement(ShopController::Ins().VideoRewardLevel());
        ReportVideoButton("Shop", "Ready");
    }
}

void StoreView::UpdateView() {
    // An empty row at the end lets the last snacks scroll up to the middle.
    const int rows = (LastElementLevel() + GroupCount - 1) / GroupCount + 1;
    // With 10 levels and three to a row, rows is (10 + 2) / 3 + 1 = 5, and FillRow finds no levels
    // for the last one. GroupCount must not be zero.
    scrollLoop->InitChilds(rows, GroupPrefab, {this, &StoreView::FillRow});
    if (!currentItem) {
        SelectCurElement(ShopController::Ins().MaxGlodCanBuyLevel());
    }
}

void StoreView::SelectCurElement(int level) {
    if (!currentItem || currentItem->level != level) {
        currentItem = ShopController::Ins().GetGoodsByLevel(level);
        // Levels count from 1 and rows from 0: with three to a row, level 7 gives 6 / 3, the row
        // at index 2.
        scrollLoop->SetIndex((level - 1) / GroupCount);
    }
}

void StoreView::FillRow(int index, SceneObject& row) {
    std::vector<Ref<Goods>> goods;
    // Row 1 covers levels 4 to 6 with three to a row, cut off at the last level.
    for (int level = index * GroupCount + 1; level <= std::min((index + 1) * GroupCount, LastElementLevel()); ++level) {
        goods.push_back(ShopController::Ins().GetGoodsByLevel(level));
    }
    row.GetComponent<TankGroup>()->SetData(std::move(goods), *this);
}

void TankGroup::Describe(Type<TankGroup>& type) {
    type.Extends<View>().Field("TankView", &TankGroup::TankView);
}

void TankGroup::SetData(std::vector<Ref<Goods>> goods, StoreView& storeview) {
    Tanks = std::move(goods);
    Store = storeview;
    UpdateView();
}

void TankGroup::UpdateView() {
    // Entries are added but not removed. A row that goes from three goods to one keeps all three
    // entries and hides two of them.
    while (NowTanks.size() < Tanks.size()) {
        NowTanks.push_back(Spawn<StoreItemView>(TankView, Owner()));
    }
    for (std::size_t place = 0; place < NowTanks.size(); ++place) {
        NowTanks[place]->Owner().SetActive(place < Tanks.size());
        if (place < Tanks.size()) {
            NowTanks[place]->SetData(*Tanks[place], *Store);
        }
    }
}

}  // namespace fendrake
