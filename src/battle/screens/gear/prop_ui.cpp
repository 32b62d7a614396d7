/*
 * Each icon works out one of three states from PropController, draws itself by it and keeps it in
 * `propstate`, which later decides whether a click or a hint has any effect. State events make it
 * work the state out again. Hints arrive either as events or through the manager, which calls the
 * icons directly.
 */
#include "battle/screens/gear/prop_ui.h"

#include "app/windows/ui_manager.h"
#include "battle/loadout/prop_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace fendrake {

void PropUI::Describe(Type<PropUI>& type) {
    type.Extends<GameBehaviour>().Field("id", &PropUI::id).Field("UnLock", &PropUI::UnLock);
    type.Field("Lock", &PropUI::Lock).Field("Use", &PropUI::Use).Field("Des", &PropUI::Des);
    // An upgrade, which may change the picture, is announced as OnLaunchPlatformUpdate.
    type.Listen(GameEvent::EquipStateChanged, "UpdateState", &PropUI::UpdateState);
    type.Listen(GameEvent::OnLaunchPlatformUpdate, "UpdateState", &PropUI::UpdateState);
    type.Listen(GameEvent::PropDesOpen, "Open", &PropUI::Open).Listen(GameEvent::PropDesClose, "Close", &PropUI::Close);
}

void PropUI::Start() {
    GetComponent<ui::Button>()->onClick += {this, &PropUI::Click};
    UpdateState();
}

void PropUI::UpdateState() {
    PropController& props = PropController::Ins();
    // Handled before GetSlot, so that this id is not looked up as a slot. The bullet therefore
    // ends in the state Use whatever the slots hold.
    if (id == kBullet) {
        Use->sprite = props.GetCurrentBullet()->setting->skillIcon;
        return ViewShow(state::Use);
    }
    const PropSlot& slot = *props.GetSlot(id);
    // What the slot holds counts before its lock: `islock` is looked at only when no prop is
    // found.
    if (const Ref<PropInfo> held = props.GetProp(slot.propID)) {
        Use->sprite = held->InstallIcon();
        return ViewShow(state::Use);
    }
    ViewShow(slot.islock ? state::Lock : state::Unlock);
}

void PropUI::ViewShow(state shown) {
    propstate = shown;
    UnLock->SetActive(shown == state::Unlock);
    Lock->SetActive(shown == state::Lock);
    Use->Owner().SetActive(shown == state::Use);
    // The object's own image is made transparent rather than disabled, and serves as the backing
    // of a filled slot alone.
    GetComponent<ui::Image>()->color.a = shown == state::Use ? 1 : 0;
}

void PropUI::Click() {
    if (propstate != state::Lock) {
        UIManager::Instance()->ShowView(WindowType::Equipment);
    }
}

void PropUI::ShowHint(bool shown) {
    // `Des` is optional, so an icon without a hint ignores the call, as a locked one does.
    if (Des && propstate != state::Lock) {
        Des->SetActive(shown);
    }
}

void MainPropUIManager::Describe(Type<MainPropUIManager>& type) {
    type.Extends<Component>().Field("propsUI", &MainPropUIManager::propsUI);
}

void MainPropUIManager::OpenUI() const {
    for (const Ref<PropUI>& icon : propsUI) {
        icon->Open();
    }
}

void MainPropUIManager::CloseUI() const {
    for (const Ref<PropUI>& icon : propsUI) {
        icon->Close();
    }
}

}  // namespace fendrake
