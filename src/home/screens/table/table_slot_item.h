#pragma once

#include "app/scene/identity_manager.h"
#include "engine/ui/forward.h"
#include "home/screens/drag/drop_targets.h"
#include "shop/table/slots.h"

namespace fendrake {

class ElementItemView;

/// One place of the table, which mirrors a slot and takes drops for it.
class TableSlotItem : public GameBehaviour, public IDropable {
public:
    static void Describe(Type<TableSlotItem>& type);

    void SetData(TableSlot& slot);
    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;

    /// Where its snack stands.
    Ref<SceneObject> pos;
    bool isExtra = false;
    Ref<ElementItemView> curElement;
    Ref<TableSlot> tableSlot;

private:
    void OnCreate() override;
    void UpdateView();
    void OnBeginDrag(const Element& dragged);
    void OnEndDrag();

    Ref<SceneObject> elementTemplate;
    /// Lights up for a snack that could merge here.
    Ref<ui::Image> flag_Image;
};

/// Gives the table's slots to the places below it. The places left over offer a slot for a video, or show a lock.
class TableSlotItemController : public GameBehaviour {
public:
    static void Describe(Type<TableSlotItemController>& type);

    void UpdateView();
    /// How many places no level's reward will fill; may be negative.
    int GetAdBtnCount() const;
    Ref<TableSlotItem> FindTableSlotByElement(const Element& element) const;

private:
    void OnCreate() override;
    void Start() override { UpdateView(); }
    void ClearStandIns();
    void AddAdButton(Vec3 position);
    void OnClickADBtn();
    void OnElementMoved(const TableSlot& slot1, const TableSlot& slot2);
    Ref<TableSlotItem> ViewOf(const TableSlot& slot) const;

    /// Each place has it, with its own number.
    Identity identity;
    /// The locks.
    std::vector<Ref<SceneObject>> addbtns;
    std::vector<Ref<TableSlotItem>> slotItems;
    std::vector<Ref<SceneObject>> ADBtns;
};

}  // namespace fendrake
