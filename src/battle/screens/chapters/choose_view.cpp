/*
 * Lets the player pick the tank level to fight with from a centring list. ChooseView fills one
 * item per level, ScrollPos shows the figures of the middle item each frame, and its ChooseTank
 * writes the choice to GameModel. Items and figures both compare the level with MaxElementLevel,
 * so what is locked follows the model. An index in the list is one less than the level throughout.
 */
#include "battle/screens/chapters/choose_view.h"

#include "app/windows/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/render/ui_grey.h"
#include "home/screens/widgets/scroll_loop.h"
#include "shop/presentation/sprite_config.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

bool IsReached(const ElemtValue& row) {
    return row.id <= GetModel<GameModel>().MaxElementLevel;
}

}  // namespace

void ChooseItemView::Describe(Type<ChooseItemView>& type) {
    type.Extends<View>().Field("Unlock", &ChooseItemView::Unlock).Field("Lock", &ChooseItemView::Lock);
    type.Field("Star", &ChooseItemView::Star).Field("effect", &ChooseItemView::effect);
}

// Each item listens to the list it lies in, so it must already be under a CenterOnScroll when
// created, as the result is dereferenced untested. The end of a move reaches all items with one
// name, and each compares it with its own.
void ChooseItemView::OnCreate() {
    View::OnCreate();
    CenterOnScroll& list = *GetComponentInParent<CenterOnScroll>();
    list.OnMoveBegin += {this, &ChooseItemView::effectClose};
    list.OnMoveEnd += {this, &ChooseItemView::effectOpen};
}

void ChooseItemView::SetData(const ElementValueEx& row) {
    ele = row;
    ForgetPosition();
    Unlock->sprite = SpriteConfig::Instance().GetElementSprite(row);
    // Both images carry the same picture, and just one of them is active at a time.
    Lock->sprite = Unlock->sprite;
    Unlock->Owner().SetActive(IsReached(row));
    Lock->Owner().SetActive(!IsReached(row));
    Star->SetActive(row.id % 2 == 0);
    // A refilled item may have been lit for its former row, so it stays dark until the list next
    // reports coming to rest.
    effect->SetActive(false);
}

void ScrollPos::Describe(Type<ScrollPos>& type) {
    type.Extends<CentredList>().Field("damage", &ScrollPos::damage).Field("rate", &ScrollPos::rate);
    type.Field("level", &ScrollPos::level)
        .Field("Choose", &ScrollPos::Choose)
        .Action("ChooseTank", &ScrollPos::ChooseTank);
}

// Reads the row through ele, so an item has to be filled before it can be nearest the middle.
void ScrollPos::ShowSelected(SceneObject& item) {
    const ElemtValue& row = *item.GetComponent<ChooseItemView>()->ele;
    damage->SetValue(row.PowerPrecent);
    rate->SetValue(row.RatePrecent);
    level->SetText(std::to_string(row.id));
    Zanvo::UIGrey::SetGreyMaterail(*Choose->Owner().GetComponent<ui::Image>(), !IsReached(row));
}

// Tests the level itself, whatever the button looks like: a press on an unreached one changes
// nothing and leaves the window open.
void ScrollPos::ChooseTank() {
    if (const ElemtValue& row = *GetCloseItem()->ele; IsReached(row)) {
        GetModel<GameModel>().NowTankLevel = row.id;
        // Sent after the new level is stored, so that listeners reading the model find it.
        Dispatch(GameEvent::OnLaunchPlatformUpdate);
        UIManager::Instance()->CloseView(WindowType::Choose);
    }
}

void ChooseView::Describe(engine::Type<ChooseView>& type) {
    type.Extends<UIWindow>()
        .Field("scrollLoop", &ChooseView::scrollLoop)
        .Field("itemTemplate", &ChooseView::itemTemplate);
    type.Listen(ShopEvent::OnShopLevelUp, "UpdateView", &ChooseView::UpdateView);
}

void ChooseView::OnShow() {
    UpdateView();
    // Comes after the filling, since the index refers to the filled items: level 4 is index 3.
    scrollLoop->SetIndex(GetModel<GameModel>().NowTankLevel - 1);
}

// Also runs when the shop level rises, so newly reached items change their look while the window
// is open. It sets no index; OnShow does that.
void ChooseView::UpdateView() {
    scrollLoop->InitChilds(LastElementLevel(), itemTemplate, [](int index, SceneObject& item) {
        item.GetComponent<ChooseItemView>()->SetData(GameModel::GetElementByCfg(index + 1));
    });
}

}  // namespace fendrake
