/*
 * Describes how the places that hold an element are saved, and lets them find that element again.
 * A holder stores just an identity and asks the table for the element each time, so what it shows
 * depends on the table as much as on itself.
 */
#include "shop/table/slots.h"

#include "shop/table/game_model.h"

namespace fendrake {

void ElementHolder::Describe(Type<ElementHolder>& type) {
    type.Extends<Base>().Saved("elementId", &ElementHolder::elementId);
}

Ref<Element> ElementHolder::element() const {
    return elementId.IsEmpty() ? nullptr : GetModel<GameModel>().GetElementOnTable(elementId);
}

void TableSlot::Describe(Type<TableSlot>& type) {
    type.SavedAs("TableSlot");
    type.Extends<ElementHolder>().Saved("pos", &TableSlot::pos).Saved("isVIP", &TableSlot::isExtra);
    // The key of older saves.
    type.Saved("isExtra", &TableSlot::isExtra, true);
}

void TableSlot::SetElement(Ref<Element> value) {
    // Setting what the slot already shows tells nobody. The old element is read before the new
    // identity is stored, or the two would look the same.
    if (value != element()) {
        ElementHolder::SetElement(value);
        OnElementChange();
    }
}

void ShelfSlot::Describe(Type<ShelfSlot>& type) {
    type.SavedAs("ShelfSlot");
    type.Extends<ElementHolder>().Saved("isLock", &ShelfSlot::isLock);
}

void Shelf::Describe(Type<Shelf>& type) {
    type.SavedAs("Shelf");
    type.Saved("shelfSlots", &Shelf::shelfSlots).Saved("pos", &Shelf::pos);
}

std::shared_ptr<Shelf> Shelf::Make(int pos) {
    const auto shelf = std::make_shared<Shelf>();
    shelf->pos = pos;
    shelf->shelfSlots = {std::make_shared<ShelfSlot>(), std::make_shared<ShelfSlot>()};
    // Slots are made locked, so without this line a new shelf would have no place to sell from.
    shelf->shelfSlots.front()->isLock = false;
    return shelf;
}

void LaunchPlatform::Describe(Type<LaunchPlatform>& type) {
    type.SavedAs("LaunchPlatform");
    type.Extends<ElementHolder>().Saved("isLock", &LaunchPlatform::isLock);
}

void EquipPlatform::Describe(Type<EquipPlatform>& type) {
    type.SavedAs("EquipPlatform");
    type.Extends<ElementHolder>().Saved("isLock", &EquipPlatform::isLock);
}

}  // namespace fendrake
