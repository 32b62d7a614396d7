#pragma once

#include "app/windows/ui_window.h"
#include "shop/store/store_model.h"

namespace fendrake {

class ScrollLoop;
class StoreItemView;

/// The store's tab of snacks: every level, a few to a row.
class StoreView : public UIWindow {
public:
    static void Describe(engine::Type<StoreView>& type);

    void UpdateView();
    void OnCurLevelUpdate() { UpdateView(); }
    /// Scrolls to that level, unless it is the selected one.
    void SelectCurElement(int level);
    void SelectCurElement(Ref<Goods> goods) { currentItem = goods; }
    void UpdateCurElement() {}

private:
    void OnEnable() override;
    void FillRow(int index, SceneObject& row);

    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> GroupPrefab;
    int GroupCount = 3;
    Ref<Goods> currentItem;
};

/// One row of the store.
class TankGroup : public View {
public:
    static void Describe(Type<TankGroup>& type);

    void SetData(std::vector<Ref<Goods>> goods, StoreView& storeview);
    void UpdateView();

private:
    Ref<SceneObject> TankView;
    Ref<StoreView> Store;
    std::vector<Ref<Goods>> Tanks;
    std::vector<Ref<StoreItemView>> NowTanks;
};

}  // namespace fendrake
