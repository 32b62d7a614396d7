#pragma once

#include "engine/ui/forward.h"
#include "home/screens/drag/drop_targets.h"
#include "shop/table/slots.h"

namespace fendrake {

/// A snack on display, as a little stock of copies that pop up one after another.
class ShelElementItem : public GameBehaviour {
public:
    static void Describe(Type<ShelElementItem>& type);

    void SetData(Element& shown);
    void Reset();

private:
    void UpdateState();
    void HideCopies();

    /// Each of its children is one copy.
    Ref<SceneObject> spriteRoot;
    Ref<ui::Text> text;
    Ref<Element> element;
};

/// One place on a shelf.
class ShelfSlotItem : public GameBehaviour, public IDropable {
public:
    static void Describe(Type<ShelfSlotItem>& type);

    void SetData(ShelfSlot& slot);
    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;

    Ref<ShelfSlot> shelfSlot;

private:
    /// Silent when `isInit`.
    void UpdateView(bool isInit);
    void OnShelfSlotUpdate(Ref<ShelfSlot> slot);

    Ref<ShelElementItem> curElement;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> effectPos;
};

/// The shop floor, which puts a snack that is dropped on it on the first free shelf.
class FloorActor : public GameBehaviour, public IDropable {
public:
    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;
};

}  // namespace fendrake
