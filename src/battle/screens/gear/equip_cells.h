#pragma once

#include "app/config/shop_tables.h"
#include "app/windows/view.h"
#include "battle/loadout/prop_info.h"
#include "engine/ui/forward.h"
#include "home/screens/drag/drop_targets.h"

namespace fendrake {

/// One piece of equipment in a list. It can be dragged if its template has a drag component on the icon.
class EuqipItemView : public UIBehaviour {
public:
    using Click = Delegate<void(EuqipItemView&)>;

    static void Describe(Type<EuqipItemView>& type);

    /// To be shown is to be unlocked.
    void SetData(PropInfo& prop, Click click = {});
    void UpdateView();
    void OnClickIcon() { onClick(*this); }

    Ref<PropInfo> info;

private:
    void OnCreate() override;

    Click onClick;
    Ref<ui::Image> icon;
    Ref<ui::Image> bg_img;
    /// Its parent is hidden with it.
    Ref<ui::Text> lv_lab;
    Ref<ui::Text> lock_lab;
    Ref<SceneObject> lock_state;
    Ref<SceneObject> canUnlock_state;
    Ref<SceneObject> using_obj;
};

/// One of the tank's slots, which takes the cell that is dropped on it.
class EquipSlotView : public Component, public IDropable {
public:
    static void Describe(Type<EquipSlotView>& type);

    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;
    void UnInstall();

private:
    void Update() override;
    PropSlot& Slot() const;

    int slotID = 0;
    Ref<ui::Image> icon;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> unInstallObj;
};

/// One of the shop's technologies, on the background of its kind.
class EquipItemView : public GameBehaviour {
public:
    static void Describe(Type<EquipItemView>& type);

    void SetData(Ref<const TechnologyValue> value);

private:
    std::vector<Ref<Sprite>> bgs;
    Ref<ui::Image> icon;
    Ref<ui::Image> bg;
};

}  // namespace fendrake
