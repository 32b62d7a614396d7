#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/store/store_model.h"

namespace fendrake {

class HandBookView;
class ScrollLoop;
class SliderGroup;

/// One level's card in the handbook: closed until the player has reached that level.
class HandBookItemView : public View, public ui::PointerClickHandler {
public:
    static void Describe(Type<HandBookItemView>& type);

    void SetData(Goods& goods, HandBookView& owner);
    void UpdateView();
    void SetSelect(bool value);
    void UpdateNewTagState();
    void OnPointerClick(ui::PointerEventData& event) override;

    Ref<Goods> elemt;

private:
    bool IsReached() const;

    /// The closed card, and the open one.
    Ref<SceneObject> bg0;
    Ref<SceneObject> bg1;
    Ref<ui::Text> level;
    Ref<ui::Image> elementSprite;
    Ref<ui::Image> eleShadow;
    Ref<ui::Image> selectImage;
    Ref<ui::Image> newTag;
    Ref<SceneObject> star;
    Ref<HandBookView> view;
};

/// Every snack there is, with the selected one shown large.
class HandBookView : public UIWindow {
public:
    static void Describe(engine::Type<HandBookView>& type);

    void UpdateView();
    /// Scrolls to it too.
    void SelectCurElement(int level);
    void SelectCurElement(Goods& goods);
    void UpdateCurElement();

private:
    void OnEnable() override;
    void FillCard(int index, SceneObject& card);

    Ref<ui::Text> nameLab;
    Ref<ui::Text> levelLab;
    Ref<ui::Image> sprite;
    Ref<ui::Image> shadow;
    Ref<SceneObject> star;
    Ref<SliderGroup> charm;
    Ref<SliderGroup> earning;
    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> itemPrefab;
    Ref<SceneObject> grid;
    Ref<Goods> currentItem;
};

}  // namespace fendrake
