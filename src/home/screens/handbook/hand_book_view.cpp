/*
 * Lists every snack level as a card in a scroll loop and shows the selected one large. The window
 * fills cards by index, and each card decides from the highest level reached whether it is open.
 * Clicking an open card calls back into the window, which stores the goods as the current item and
 * then updates both the card highlights and the detail area. That current item is the one source
 * for the selection, so refilled cards take their highlight from it.
 */
#include "home/screens/handbook/hand_book_view.h"

#include "app/audio/audio_manager.h"
#include "app/events/events.h"
#include "engine/animation/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/scroll_loop.h"
#include "home/screens/widgets/slider_widgets.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr float kSelectedScale = 1.02f;
constexpr float kSelectSeconds = 0.2f;
constexpr float kShortestBar = 0.1f;

bool IsStarred(const Goods& goods) {
    // Even levels carry the star: level 4 has one, level 5 has none.
    return goods.level % 2 == 0;
}

std::string LevelCaption(const Goods& goods) {
    return fmt::format("LV.{}", goods.level);
}

}  // namespace

void HandBookItemView::Describe(Type<HandBookItemView>& type) {
    using Self = HandBookItemView;
    type.Extends<View>().Field("bg0", &Self::bg0).Field("bg1", &Self::bg1).Field("level", &Self::level);
    type.Field("elementSprite", &Self::elementSprite).Field("eleShadow", &Self::eleShadow).Field("star", &Self::star);
    type.Field("selectImage", &Self::selectImage).Field("newTag", &Self::newTag);
}

void HandBookItemView::SetData(Goods& goods, HandBookView& owner) {
    elemt = goods;
    view = owner;
    UpdateView();
}

bool HandBookItemView::IsReached() const {
    return elemt->level <= GetModel<GameModel>().MaxElementLevel;
}

void HandBookItemView::UpdateView() {
    bg0->SetActive(!IsReached());
    bg1->SetActive(IsReached());
    // A closed card keeps whatever its open side held before, which stays unseen because bg1 is
    // off.
    if (IsReached()) {
        SpriteConfig::Instance().SetSprite(*elemt, elementSprite, eleShadow);
        star->SetActive(IsStarred(*elemt));
        level->SetText(LevelCaption(*elemt));
    }
}

void HandBookItemView::SetSelect(bool value) {
    // Acts only on a change, since every selection and refresh calls this for all the cards and
    // would otherwise restart their scaling.
    if (selectImage->IsEnabled() != value) {
        selectImage->SetEnabled(value);
        // Stops a scaling still under way, so that quick changes of selection do not leave two
        // tweens pulling at the same card.
        Animate::Kill(*bg1);
        Animate::Scale(*bg1, value ? kSelectedScale : 1, kSelectSeconds);
    }
}

void HandBookItemView::UpdateNewTagState() {
    newTag->Owner().SetActive(GetModel<StoreModel>().newElementFlag == elemt->level);
}

void HandBookItemView::OnPointerClick(ui::PointerEventData& /*event*/) {
    // Closed cards ignore the click, without sound or selection.
    if (IsReached()) {
        AudioManager::PlayClip(AudioManager::Clip::按钮);
        view->SelectCurElement(*elemt);
    }
}

void HandBookView::Describe(engine::Type<HandBookView>& type) {
    using Self = HandBookView;
    type.Extends<UIWindow>().Field("nameLab", &Self::nameLab).Field("levelLab", &Self::levelLab);
    type.Field("sprite", &Self::sprite).Field("shadow", &Self::shadow).Field("star", &Self::star);
    type.Field("charm", &Self::charm).Field("earning", &Self::earning);
    type.Field("scrollLoop", &Self::scrollLoop).Field("itemPrefab", &Self::itemPrefab).Field("grid", &Self::grid);
    type.Listen(ShopEvent::OnLastFreeTimeChange, "UpdateView", &Self::UpdateView);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateView", &Self::UpdateView);
}

void HandBookView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
}

void HandBookView::UpdateView() {
    scrollLoop->InitChilds(LastElementLevel(), itemPrefab, {this, &HandBookView::FillCard});
    // An earlier selection survives a refresh, and only its details are redrawn. With none yet,
    // the highest level reached is selected and scrolled to.
    if (currentItem) {
        UpdateCurElement();
    } else {
        SelectCurElement(GetModel<GameModel>().MaxElementLevel);
    }
}

void HandBookView::FillCard(int index, SceneObject& card) {
    const Ref<HandBookItemView> item = card.GetComponent<HandBookItemView>();
    // Indexes start at 0 and levels at 1, so index 0 shows level 1. Goods must exist for each
    // level up to the last, as the result is used unchecked.
    item->SetData(*ShopController::Ins().GetGoodsByLevel(index + 1), *this);
    // Has to follow SetData, because the comparison uses the goods just placed on the card.
    item->SetSelect(item->elemt == currentItem);
}

void HandBookView::SelectCurElement(int level) {
    // Selecting the current level again neither scrolls nor redraws. Otherwise level 5 scrolls to
    // index 4.
    if (!currentItem || currentItem->level != level) {
        scrollLoop->SetIndex(level - 1);
        SelectCurElement(*ShopController::Ins().GetGoodsByLevel(level));
    }
}

// Leaves the scroll position alone, which suits a click on a card already in view.
void HandBookView::SelectCurElement(Goods& goods) {
    currentItem = goods;
    UpdateCurElement();
}

void HandBookView::UpdateCurElement() {
    // Visits all the cards in the grid, so the one selected before loses its highlight in the same
    // pass. The current item must be set by now, as it is read unchecked below.
    for (const Ref<HandBookItemView>& item : TransformExtend::GetChilds<HandBookItemView>(*grid)) {
        item->SetSelect(item->elemt == currentItem);
    }
    SpriteConfig::Instance().SetSprite(*currentItem, sprite, shadow);
    star->SetActive(IsStarred(*currentItem));
    levelLab->SetText(LevelCaption(*currentItem));
    TextConfig::SetSnacksTerm(*nameLab, currentItem->level);
    // Keeps a stub of the bar visible for small values: 0.04 is shown as 0.1, while 0.6 stays as
    // it is.
    charm->value = std::max(currentItem->Vo()->CharmUp, kShortestBar);
    earning->value = std::max(currentItem->Vo()->EarningUp, kShortestBar);
}

}  // namespace fendrake
