#pragma once

#include "app/config/shop_tables.h"
#include "app/windows/ui_window.h"
#include "battle/screens/chapters/centring_lists.h"
#include "engine/ui/forward.h"

namespace fendrake {

class ScrollLoop;

/// A snack that may ride into battle; only its outline until its level has been reached.
class ChooseItemView : public CentredItem {
public:
    static void Describe(Type<ChooseItemView>& type);

    void SetData(const ElementValueEx& row);

    Ref<const ElementValueEx> ele;

private:
    void OnCreate() override;
    /// The list has come to rest on the item of that name.
    void effectOpen(const std::string& name) { effect->SetActive(name == Owner().Name()); }
    void effectClose() { effect->SetActive(false); }

    Ref<ui::Image> Unlock;
    Ref<ui::Image> Lock;
    Ref<SceneObject> Star;
    /// Shines while the list rests on this item.
    Ref<SceneObject> effect;
};

/// The list of those snacks, with the strength of the one in the middle.
class ScrollPos : public CentredList {
public:
    static void Describe(Type<ScrollPos>& type);

    Ref<ChooseItemView> GetCloseItem() const { return NearestItem()->GetComponent<ChooseItemView>(); }

private:
    void ShowSelected(SceneObject& item) override;
    void ChooseTank();

    Ref<ui::Slider> damage;
    Ref<ui::Slider> rate;
    Ref<ui::Text> level;
    Ref<ui::Button> Choose;
};

/// Lets the player choose which snack rides the tank.
class ChooseView : public UIWindow {
public:
    static void Describe(engine::Type<ChooseView>& type);

    void OnShow() override;

private:
    void UpdateView();

    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> itemTemplate;
};

}  // namespace fendrake
