#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// One tank of the line-up: the snack on its cart, its level and its power, or a shadow until it is reached.
class TankStoreItemView : public View {
public:
    static void Describe(Type<TankStoreItemView>& type);

    void SetData(int level);

private:
    Ref<ui::Image> snack;
    Ref<SceneObject> locked;
    Ref<ui::Text> levelText;
    Ref<ui::Text> powerText;
    /// Marks the tank that goes into battle.
    Ref<SceneObject> using_obj;
    /// On the starred snacks, those of even levels.
    Ref<SceneObject> star;
};

/// Every tank that a battle can be fought with, the reached ones in colour. The chooser sends one into battle.
class TankStoreView : public UIWindow {
public:
    static void Describe(engine::Type<TankStoreView>& type);

    void RefreshView() override;

private:
    /// Holds one item, copied for the others.
    Ref<SceneObject> grid;
};

}  // namespace fendrake
