#pragma once

#include "app/windows/view.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/store/technology_model.h"

namespace fendrake {

class PriceTextCtr;
class ScrollLoop;

/// What can be bought next, then what is owned from the highest level down, then what is still locked.
std::vector<TechnologyModel::Row> TechnologiesInListOrder();

/// The store's tab of technologies.
class TechnologyView : public View {
public:
    static void Describe(Type<TechnologyView>& type);

    void UpdateView();
    void OnClickItem(const TechnologyValueEx& /*row*/) {}
    void OnCurLevelUpdate() {}
    void UpdateSelect() {}

private:
    void OnEnable() override;

    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> itemPrefab;
};

/// One level of one technology, with the button that buys it.
class TechnologyItemView : public View, public ui::PointerClickHandler {
public:
    using ClickHandler = Delegate<void(const TechnologyValueEx&)>;

    static void Describe(Type<TechnologyItemView>& type);

    void SetData(TechnologyModel::Row row, ClickHandler handler);
    void UpdateView();
    void OnClickBuyBtn();
    void OnPointerClick(ui::PointerEventData& /*event*/) override { onClick(*data); }
    void SetSelect(bool /*value*/) {}

private:
    /// The order of `stateSprites`.
    enum class Standing { CanBuy, Locked, Owned };

    Standing CurrentStanding() const;

    Ref<ui::Text> level;
    Ref<ui::Text> precent;
    Ref<ui::Text> desc;
    Ref<ui::Image> iconImage;
    Ref<ui::Button> buy;
    Ref<ui::Image> State;
    std::vector<Ref<Sprite>> stateSprites;
    /// Its parent holds the coin too.
    Ref<PriceTextCtr> cost;
    Ref<ui::Image> lockImage;
    Ref<ui::Text> owner;

    TechnologyModel::Row data;
    ClickHandler onClick;
};

}  // namespace fendrake
