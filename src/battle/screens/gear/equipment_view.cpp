/*
 * Fills four grids from PropController's lists and opens a detail panel when a cell is tapped. The
 * panel's object stays inactive until a tap gives it a piece, and its OnClose callback leads back
 * to RefreshView, so that whatever changed in the panel reaches the cells. Closing the window
 * itself dispatches OnPropUpdate for the listeners elsewhere.
 */
#include "battle/screens/gear/equipment_view.h"

#include "battle/loadout/prop_controller.h"
#include "battle/screens/gear/equip_cells.h"
#include "battle/screens/gear/equip_sub_view.h"
#include "battle/screens/gear/gear_helpers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fendrake {

void EquipmentView::Describe(engine::Type<EquipmentView>& type) {
    using Self = EquipmentView;
    type.Extends<UIWindow>().Field("grid0", &Self::grid0).Field("grid1", &Self::grid1).Field("grid2", &Self::grid2);
    type.Field("grid3", &Self::grid3).Field("levelLab", &Self::levelLab).Field("MaxTank", &Self::MaxTank);
    type.Field("subView", &Self::subView);
}

void EquipmentView::OnCreate() {
    UIWindow::OnCreate();
    subView->OnClose = {this, &EquipmentView::RefreshView};
}

void EquipmentView::OnShow() {
    subView->Owner().SetActive(false);
}

void EquipmentView::RefreshView() {
    ShowBestSnack(*MaxTank, *levelLab);
    PropController& props = PropController::Ins();
    SetGrid(*grid0, props.GetProps(PropKind::Bullet), false);
    SetGrid(*grid1, props.GetProps(PropKind::Weapon), true);
    SetGrid(*grid2, props.GetProps(PropKind::Ability), true);
    SetGrid(*grid3, props.GetProps(PropKind::Tech), false);
}

void EquipmentView::SetGrid(SceneObject& grid, const std::vector<Ref<PropInfo>>& list, bool isIdentity) {
    TransformExtend::UpdateChild(grid, std::ssize(list), [&](int index, SceneObject& cell) {
        cell.GetComponent<EuqipItemView>()->SetData(*list[index], {this, &EquipmentView::OnClickItem});
        if (isIdentity) {
            // The number is the place in this list, so the name marks a position and not a certain
            // piece. When the list changes, the same name falls to another piece.
            GiveIdentity(cell, Identity::Global(fmt::format("{}{}", list[index]->type(), index)));
        }
    });
}

void EquipmentView::OnClickItem(EuqipItemView& cell) {
    // The piece is set before the object is activated, so that the panel does not come up with the
    // previous one.
    subView->SetData(*cell.info);
    subView->Owner().SetActive(true);
}

void EquipmentView::Close() {
    UIWindow::Close();
    Dispatch(GameEvent::OnPropUpdate);
}

}  // namespace fendrake
