#pragma once

#include "app/scene/identity_manager.h"
#include "app/windows/ui_window.h"
#include "battle/loadout/develop_model.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "home/screens/drag/drop_targets.h"

namespace fendrake {

class DevelopUpView;
class DragableComponent;

Ref<Sprite> PictureOf(const Prop& prop);

/// The workshop: its twelve props, the panel of the one being looked at, and the cells that they go into.
class PropView : public UIWindow {
public:
    static void Describe(engine::Type<PropView>& type);

    void UpdateView();
    /// Without a prop, the one that has come furthest.
    void UpdateData(Ref<Prop> nowprop);

private:
    void OnEnable() override;

    /// Its first child is the pattern of its items.
    Ref<SceneObject> grid;
    Ref<ui::Text> levelLab;
    Ref<ui::Image> MaxTank;
    Identity identity;
    Ref<DevelopUpView> developUpView;
};

/// One of the workshop's props. A tap starts its development, and once developed it can be dragged.
class PropItemView : public UIBehaviour, public ui::PointerClickHandler {
public:
    static void Describe(Type<PropItemView>& type);

    void InitProp(Prop& shown);
    void UpdateState();
    void OnPointerClick(ui::PointerEventData& event) override;

    Ref<Prop> prop;

private:
    void Start() override;
    void Update() override;
    void OnDeveloped();

    Ref<ui::Text> PropName;
    Ref<ui::Text> levelText;
    Ref<ui::Image> bg;
    Ref<SceneObject> LockImage;
    /// Shown while it may be developed.
    Ref<SceneObject> UnLockImage;
    /// Empties as the time runs out; its first child tells that time.
    Ref<ui::Image> DevelopingImage;
    /// The finished prop.
    Ref<ui::Image> UnDevelopImage;
    Ref<SceneObject> Using;
    Ref<SceneObject> New;
    Ref<DragableComponent> drag;
};

/// A cell of the workshop, which takes the developed prop that is dropped on it.
class EquipCellView : public GameBehaviour, public IDropable, public ui::PointerClickHandler {
public:
    static void Describe(Type<EquipCellView>& type);

    bool UnLocked() const { return Id == 1 || GetModel<DevelopModel>().proplock; }
    void UnloadProp();

    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;
    /// Counts the taps on a locked cell.
    void OnPointerClick(ui::PointerEventData& event) override;

private:
    void OnEnable() override;
    void UpdateView();
    void Announce();

    int Id = 1;
    Ref<ui::Image> icon;
    /// Covers a locked cell.
    Ref<SceneObject> bg;
    Ref<ui::Button> Unload;
    Ref<Sprite> Empty;
    Ref<ui::Text> Name;
};

/// A window of panels, all hidden at first.
class DevelopView : public UIWindow {
public:
    static void Describe(engine::Type<DevelopView>& type);

    Ref<SceneObject> GetPanel(std::string_view name) const { return panelRoot->Find(name); }
    /// -1 when there is no such panel.
    int GetIndexByName(std::string_view name) const;
    bool IsChildOpen(int /*index*/) const { return true; }

    int CurrentChildIndex = 0;

private:
    void OnCreate() override;

    Ref<SceneObject> panelRoot;
};

}  // namespace fendrake
