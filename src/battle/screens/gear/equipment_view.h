#pragma once

#include "app/windows/ui_window.h"
#include "battle/loadout/prop_info.h"
#include "engine/ui/forward.h"

namespace fendrake {

class EquipSubView;
class EuqipItemView;

/// Shows every bullet, and the weapons, skills and technologies that go with the current one.
class EquipmentView : public UIWindow {
public:
    static void Describe(engine::Type<EquipmentView>& type);

    void OnShow() override;
    void RefreshView() override;
    void Close() override;

private:
    void OnCreate() override;
    /// With `isIdentity` the tutorial can find the cells, as "Weapon0" and so on.
    void SetGrid(SceneObject& grid, const std::vector<Ref<PropInfo>>& list, bool isIdentity);
    void OnClickItem(EuqipItemView& cell);

    // Bullets, weapons, abilities and technologies.
    Ref<SceneObject> grid0;
    Ref<SceneObject> grid1;
    Ref<SceneObject> grid2;
    Ref<SceneObject> grid3;
    Ref<ui::Text> levelLab;
    /// Its first child is the star of an even level.
    Ref<ui::Image> MaxTank;
    Ref<EquipSubView> subView;
};

}  // namespace fendrake
