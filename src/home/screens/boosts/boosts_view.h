#pragma once

#include "app/config/reward_tables.h"
#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// One trip of the time machine.
class BoostsItemView : public View {
public:
    static void Describe(Type<BoostsItemView>& type);

    void SetData(const BoostsEx& row);

    Delegate<void(const BoostsEx& row, bool isFree)> OnBuy;

private:
    void OnClick(bool is_free) { OnBuy(*data, is_free); }

    Ref<ui::Text> nameLabel;
    Ref<ui::Text> desLabel;
    Ref<ui::Text> coinsLabel;
    Ref<ui::Text> diamondLabel;
    Ref<ui::Image> iconImage;
    /// By the row's id, from 1.
    std::vector<Ref<Sprite>> sprites;
    Ref<const BoostsEx> data;
};

/// The time machine, which sells hours of income.
class BoostsView : public UIWindow {
public:
    static void Describe(engine::Type<BoostsView>& type);

private:
    void OnEnable() override;
    void UpdateView();
    void OnBuy(const BoostsEx& boosts, bool isfree);
    /// Plays the machine's effect, and pays as that ends.
    void Travel(const BoostsEx& boosts);
    static void BuyBoosts(const BoostsEx& boosts);

    Ref<SceneObject> grid;
    /// For rows beyond the grid's own children.
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> effectRoot;
    /// Blocks the window meanwhile.
    Ref<SceneObject> effectMask;
};

}  // namespace fendrake
