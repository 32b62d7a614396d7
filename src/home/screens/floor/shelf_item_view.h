#pragma once

#include "engine/localization/term.h"
#include "home/screens/floor/shelf_slot_item.h"

namespace fendrake {

/// One of the shop's places for a shelf. Its parent is the decoration spot whose id is that place.
class ShelfItemView : public GameBehaviour {
public:
    static void Describe(Type<ShelfItemView>& type);

    std::vector<Ref<ShelfSlotItem>> slotItems() const;

private:
    void Start() override { UpdateView(); }
    void UpdateView();
    int Pos() const;
    /// Marks a shelf that no player level will bring.
    void UpdateUnlockLv();

    Ref<SceneObject> board;
    /// Shown while the shelf is not there.
    Ref<SceneObject> obstacle;
    Ref<ui::Text> unlockLab;
    /// What that label says of a shelf that no level brings.
    Term unreachable;
};

/// The parent of all the shelves.
class ShelItemController : public GameBehaviour {
public:
    Ref<ShelfSlotItem> FindEmptyShelfSlot() const;
};

}  // namespace fendrake
