/*
 * Runs the workshop from a tap on a prop to its place in a cell. The views hold no progress of
 * their own: Development changes the Prop objects, and the views read them again. A tap starts a
 * development, Update polls it until it is complete, and a drop on a cell places the finished
 * prop. OnPropStateUpdate makes the items redraw themselves, while OnPropDataUpdate hands the
 * detail panel the prop to show.
 */
#include "battle/screens/gear/prop_view.h"

#include "app/audio/audio_manager.h"
#include "battle/loadout/development.h"
#include "battle/screens/gear/develop_up_view.h"
#include "battle/screens/gear/gear_helpers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/render/ui_grey.h"
#include "home/guide/guide_view.h"
#include "home/guide/items/guide_item.h"
#include "home/screens/drag/dragable.h"
#include "shop/announcements.h"
#include "shop/guide/guide_controller.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {
namespace {

using State = Prop::PropState;

/// Where the merge lesson goes on, should a development end during it.
constexpr int kLessonItemAfterDevelopment = 8;

}  // namespace

Ref<Sprite> PictureOf(const Prop& prop) {
    const PropValueEx& row = *prop.Propvalue();
    // The zero is part of the name and not padding: a row of level 2 gives its Type followed by
    // "02", and one of level 10 would end in "010".
    return SpriteConfig::Instance().GetEquipPropSpriteByName(fmt::format("{}0{}", row.Type, row.Level));
}

void PropView::Describe(engine::Type<PropView>& type) {
    type.Extends<UIWindow>().Field("grid", &PropView::grid).Field("levelLab", &PropView::levelLab);
    type.Field("MaxTank", &PropView::MaxTank).Field("identity", &PropView::identity);
    type.Field("developUpView", &PropView::developUpView)
        .Listen(GameEvent::OnPropDataUpdate, "UpdateData", &PropView::UpdateData);
}

void PropView::OnEnable() {
    UIWindow::OnEnable();
    // Done at each enabling, not just the first, so that the window comes back with the current
    // level and props.
    UpdateView();
}

void PropView::UpdateView() {
    ShowBestSnack(*MaxTank, *levelLab);
    TransformExtend::UpdateChild(*grid, DevelopModel::kPropCount, [this](int index, SceneObject& item) {
        // Props are numbered from 1 and the items from 0, so the first item shows prop 1 under the
        // localID "0".
        item.GetComponent<PropItemView>()->InitProp(GetModel<DevelopModel>().AddProps(index + 1));
        // A copy of the window's identity, so that the items share all of it but localID.
        Identity own = identity;
        own.localID = std::to_string(index);
        GiveIdentity(item, own);
    });
    // Comes after the loop, which has by then passed each number to AddProps. The empty argument
    // leaves the choice of prop to the model.
    UpdateData({});
}

void PropView::UpdateData(Ref<Prop> nowprop) {
    developUpView->ShowDevelopUpView(nowprop ? *nowprop : *GetModel<DevelopModel>().GetProp());
}

void PropItemView::Describe(Type<PropItemView>& type) {
    using Self = PropItemView;
    type.Extends<UIBehaviour>().Field("PropName", &Self::PropName).Field("levelText", &Self::levelText);
    type.Field("bg", &Self::bg).Field("LockImage", &Self::LockImage).Field("UnLockImage", &Self::UnLockImage);
    type.Field("DevelopingImage", &Self::DevelopingImage).Field("UnDevelopImage", &Self::UnDevelopImage);
    type.Field("Using", &Self::Using).Field("New", &Self::New).Field("drag", &Self::drag);
    type.Listen(GameStateEvent::OnLevelUpdate, "UpdateState", &Self::UpdateState)
        .Listen(GameEvent::OnPropStateUpdate, "UpdateState", &Self::UpdateState);
}

void PropItemView::Start() {
    RaiseWhileDragged(*drag);
}

void PropItemView::InitProp(Prop& shown) {
    prop = shown;
    UnDevelopImage->sprite = PictureOf(shown);
    bg->sprite = UnDevelopImage->sprite;
    PropName->SetText(shown.Propvalue()->name());
    UpdateState();
}

void PropItemView::UpdateState() {
    // An event may reach an item that InitProp has not filled yet.
    if (!prop) {
        return;
    }
    // Must come before the state is read, as it may unlock the prop.
    Development::CheckUnlock(*prop);
    const State state = prop->state;
    if (state == State::Using) {
        // Set once the prop is in use and not taken back here, so the `New` mark stays away after
        // the prop is removed from its cell.
        prop->IsUsed = true;
    }
    // Relies on the order of PropState: UnLock and the states after it count as developed. A state
    // added to the enum must go on the right side of it.
    drag->active = state >= State::UnLock;
    Zanvo::UIGrey::SetGreyMaterail(*bg, state == State::Lock);
    LockImage->SetActive(state == State::Lock);
    if (state == State::Lock) {
        levelText->SetText(fmt::format("Lv.{}", prop->Propvalue()->UnLockLevel));
    }
    UnLockImage->SetActive(state == State::UnDevelop);
    DevelopingImage->Owner().SetActive(state == State::Developing);
    UnDevelopImage->Owner().SetActive(state >= State::UnLock);
    Using->SetActive(state == State::Using);
    New->SetActive(!prop->IsUsed);
}

void PropItemView::OnPointerClick(ui::PointerEventData& /*event*/) {
    // Only a tap that really starts the development is reported and redrawn. The dispatch below
    // follows each tap, so that a locked or finished prop can be looked at in the panel too.
    if (Development::Start(*prop)) {
        Development::Report(*prop);
        UpdateState();
    }
    Dispatch(GameEvent::OnPropDataUpdate, prop);
}

void PropItemView::Update() {
    if (!prop || prop->state != State::Developing) {
        return;
    }
    if (Development::CheckCompletion(*prop)) {
        // Returns at once, so that no countdown is drawn for a prop that has just been finished.
        return OnDeveloped();
    }
    ShowCountdown(*prop, *DevelopingImage, *DevelopingImage->Owner().Child(0)->GetComponent<ui::Text>());
}

void PropItemView::OnDeveloped() {
    Dispatch(GameEvent::PropDesOpen);
    // Redraws this item as well, since it listens to the event; UpdateState need not be called
    // here.
    Dispatch(GameEvent::OnPropStateUpdate);
    Development::Report(*prop);
    // The lesson goes on only if it is the current step and its view exists; a development that
    // ends at another time leaves the guide alone.
    if (GuideController::Ins().CurrentGuide == GuideStep::MergeGuide && GuideView::CurrentGuide()) {
        GuideView::CurrentGuide()->PlayGuide(kLessonItemAfterDevelopment);
    }
}

void EquipCellView::Describe(Type<EquipCellView>& type) {
    using Self = EquipCellView;
    type.Extends<GameBehaviour>().Field("Id", &Self::Id).Field("icon", &Self::icon).Field("bg", &Self::bg);
    type.Field("Unload", &Self::Unload).Field("Empty", &Self::Empty).Field("Name", &Self::Name);
}

void EquipCellView::OnEnable() {
    GameBehaviour::OnEnable();
    Unload->onClick.AddOnce({this, &EquipCellView::UnloadProp});
    UpdateView();
}

void EquipCellView::UpdateView() {
    // A locked cell counts as empty, so neither a picture nor the unload button shows on it.
    const Ref<Prop> held = UnLocked() ? GetModel<DevelopModel>().GetProp(Id) : nullptr;
    bg->SetActive(!UnLocked());
    Unload->Owner().SetActive(static_cast<bool>(held));
    icon->sprite = held ? PictureOf(*held) : Empty;
    Name->SetText(held ? held->Propvalue()->name() : "");
}

void EquipCellView::OnDrop(SceneObject& obj, ui::PointerEventData& /*eventData*/) {
    const Ref<PropItemView> item = obj.GetComponent<PropItemView>();
    // The order matters: Place changes the prop, so it is reached only for an unlocked cell and an
    // object that carries a PropItemView. If it refuses, there is no report, sound or event.
    if (UnLocked() && item && Development::Place(*item->prop, Id)) {
        Development::Report(*item->prop);
        AudioManager::PlayClip(AudioManager::Clip::装备道具);
        Announce();
    }
}

void EquipCellView::UnloadProp() {
    if (const Ref<Prop> held = GetModel<DevelopModel>().GetProp(Id)) {
        Development::Remove(*held);
        Announce();
    }
}

// The cell redraws itself first, as it listens to none of these events. OnPropStateUpdate is for
// the workshop's items; the home screen's icons listen to the other two.
void EquipCellView::Announce() {
    UpdateView();
    Dispatch(GameEvent::OnPropStateUpdate);
    Dispatch(GameEvent::EquipStateChanged);
    Dispatch(GameEvent::OnLaunchPlatformUpdate);
}

void EquipCellView::OnPointerClick(ui::PointerEventData& /*event*/) {
    if (!UnLocked()) {
        // Raised before it is sent, so the first tap reports 1. The counter lives in the model,
        // and all locked cells share it.
        Analytics().Event("ExitEquipUnLock", {"Count", ++GetModel<DevelopModel>().ClickCount});
    }
}

void DevelopView::Describe(engine::Type<DevelopView>& type) {
    type.Extends<UIWindow>().Field("panelRoot", &DevelopView::panelRoot);
}

void DevelopView::OnCreate() {
    UIWindow::OnCreate();
    Owner().AddComponent<ui::ToggleGroup>();
    // From index 0 on, which means all the panels.
    TransformExtend::HideChildrenFrom(*panelRoot, 0);
}

int DevelopView::GetIndexByName(std::string_view name) const {
    // The index is the panel's place among its siblings, so reordering the children of `panelRoot`
    // changes what this returns.
    const Ref<SceneObject> panel = GetPanel(name);
    return panel ? panel->SiblingIndex() : -1;
}

}  // namespace fendrake
