/*
 * Draws single pieces of equipment: a cell in a list, a slot on the tank and a technology on its
 * background. A cell redraws when its prop's isUse changes, whereas a slot asks PropController
 * again every frame and so needs no subscription. Dropping a cell on a slot hands the cell's prop
 * to PropController, and the slot shows the outcome at its next Update.
 */
#include "battle/screens/gear/equip_cells.h"

#include "battle/loadout/prop_controller.h"
#include "battle/screens/gear/gear_helpers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/drag/dragable.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {

void EuqipItemView::Describe(Type<EuqipItemView>& type) {
    using Self = EuqipItemView;
    type.Extends<UIBehaviour>().Field("icon", &Self::icon).Field("bg_img", &Self::bg_img);
    type.Field("lv_lab", &Self::lv_lab).Field("lock_lab", &Self::lock_lab).Field("using_obj", &Self::using_obj);
    type.Field("lock_state", &Self::lock_state).Field("canUnlock_state", &Self::canUnlock_state);
    type.Action("OnClickIcon", &Self::OnClickIcon);
}

void EuqipItemView::OnCreate() {
    UIBehaviour::OnCreate();
    // The drag component is optional, and cells without one simply stay in place.
    if (const Ref<DragableComponent> drag = icon->GetComponentInParent<DragableComponent>()) {
        RaiseWhileDragged(*drag);
    }
}

void EuqipItemView::SetData(PropInfo& prop, Click click) {
    const Action update{this, &EuqipItemView::UpdateView};
    if (info) {
        // The old prop is let go before info is replaced. Otherwise a reused cell would still
        // redraw for its former prop, and filling it twice with the same prop would subscribe it
        // twice.
        info->isUse.OnUpdate -= update;
    }
    info = prop;
    onClick = std::move(click);
    prop.isUse.OnUpdate += update;
    // Runs before the drawing, so that UpdateView reads the state after the unlocking.
    PropController::Ins().UnlockProp(prop);
    UpdateView();
}

void EuqipItemView::UpdateView() {
    const PropInfo::State state = info->state();
    icon->sprite = info->Icon();
    SpriteConfig::SetSprite(bg_img, info->Bg());
    if (info->isMaxLv()) {
        lv_lab->SetTerm("multi_Eqp_LvMax");
    } else {
        lv_lab->SetText(std::to_string(info->level));
    }
    // The level shows only on unlocked props, and never on a Bullet. The parent is switched so
    // that whatever surrounds the label goes with it.
    lv_lab->Owner().Parent()->SetActive(state == PropInfo::State::Unlock && info->type() != PropKind::Bullet);
    lock_lab->SetTerm("multi_CannonLevel", {{"CannonLevel", info->setting->UnLockSetting.MergeLevel}});
    lock_state->SetActive(state == PropInfo::State::Lock);
    canUnlock_state->SetActive(state == PropInfo::State::CanLock);
    // A template may leave this one out; the other fields are used untested and must be set.
    if (using_obj) {
        using_obj->SetActive(info->isUse);
    }
}

void EquipSlotView::Describe(Type<EquipSlotView>& type) {
    using Self = EquipSlotView;
    type.Extends<Component>().Field("slotID", &Self::slotID).Field("icon", &Self::icon);
    type.Field("lockObj", &Self::lockObj).Field("unInstallObj", &Self::unInstallObj);
    type.Action("UnInstall", &Self::UnInstall);
}

// Looked up anew on each call and dereferenced, so slotID must name a slot that exists.
PropSlot& EquipSlotView::Slot() const {
    return *PropController::Ins().GetSlot(slotID);
}

void EquipSlotView::Update() {
    const Ref<PropInfo> held = PropController::Ins().GetProp(Slot().propID);
    lockObj->SetActive(Slot().islock);
    unInstallObj->SetActive(static_cast<bool>(held));
    // An empty slot drops its picture as well as hiding the icon, so nothing of the last prop
    // remains.
    icon->sprite = held ? held->InstallIcon() : nullptr;
    icon->Owner().SetActive(static_cast<bool>(held));
}

void EquipSlotView::OnDrop(SceneObject& obj, ui::PointerEventData& /*eventData*/) {
    // Anything that is not an equipment cell is ignored, and so is any drop on a locked slot.
    if (const Ref<EuqipItemView> cell = obj.GetComponent<EuqipItemView>(); cell && !Slot().islock) {
        PropController::Ins().Install(*cell->info, slotID);
    }
}

void EquipSlotView::UnInstall() {
    // The controller is told the prop, not the slot, so the slot's present propID is read at the
    // time of the press.
    PropController::Ins().UnInstall(Slot().propID);
}

void EquipItemView::Describe(Type<EquipItemView>& type) {
    type.Extends<GameBehaviour>().Field("bgs", &EquipItemView::bgs).Field("icon", &EquipItemView::icon);
    type.Field("bg", &EquipItemView::bg);
}

// An empty value hides the background's object and leaves both pictures as they were.
void EquipItemView::SetData(Ref<const TechnologyValue> value) {
    bg->Owner().SetActive(static_cast<bool>(value));
    if (value) {
        // Kinds count from 1: a BuffName1 of 1 takes the first background. A kind beyond the list,
        // or 0, makes at throw.
        bg->sprite = bgs.at(value->BuffName1 - 1);
        SpriteConfig::Instance().SetSprite(icon, *value);
    }
}

}  // namespace fendrake
