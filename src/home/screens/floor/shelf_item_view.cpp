/*
 * Shows one shelf place, either as a board with slots or as an obstacle with an unlock label. The
 * place number comes from the parent decoration spot and selects the shelf in the game model. An
 * existing shelf passes its slots to the slot items, while a missing one leads to a count of
 * whether enough slots can still be gained. The view redraws at start and whenever a shelf slot is
 * added.
 */
#include "home/screens/floor/shelf_item_view.h"

#include "engine/ui/text.h"
#include "home/screens/floor/avatar_ctr.h"
#include "shop/purse/state_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr int kSlotsPerShelf = 2;

}  // namespace

void ShelfItemView::Describe(Type<ShelfItemView>& type) {
    using Self = ShelfItemView;
    type.Extends<GameBehaviour>().Field("board", &Self::board).Field("obstacle", &Self::obstacle);
    type.Field("unlockLab", &Self::unlockLab).Field("unreachable", &Self::unreachable);
    type.Listen(GameEvent::OnAddShelfSlot, "UpdateView", &Self::UpdateView);
}

std::vector<Ref<ShelfSlotItem>> ShelfItemView::slotItems() const {
    return GetComponentsInChildren<ShelfSlotItem>(Search::IncludeInactive);
}

int ShelfItemView::Pos() const {
    return Owner().Parent()->GetComponent<AvatarItem>()->id;
}

void ShelfItemView::UpdateView() {
    const Ref<Shelf> shelf = GetModel<GameModel>().GetShelfByPos(Pos());
    board->SetActive(static_cast<bool>(shelf));
    obstacle->SetActive(!shelf);
    if (shelf) {
        const std::vector<Ref<ShelfSlotItem>> items = slotItems();
        // Slot items and slots are paired by position, and the shorter list sets the limit, so a
        // surplus on either side is left alone.
        for (std::size_t index = 0; index < std::min(items.size(), shelf->shelfSlots.size()); ++index) {
            items[index]->SetData(*shelf->shelfSlots[index]);
        }
    } else {
        UpdateUnlockLv();
    }
}

void ShelfItemView::UpdateUnlockLv() {
    std::ptrdiff_t slots = 0;
    for (const auto& shelf : GetModel<GameModel>().shelfes) {
        slots += std::ranges::count(shelf->shelfSlots, false, &ShelfSlot::isLock);
    }
    for (const LevelValue& row : GetConfig<LevelValueCfg>()->Rows()) {
        // Only levels above the player's count, because the slots from earlier ones are not still
        // to come. A negative entry counts as zero and cannot lower the total.
        slots += row.id > GetModel<StateModel>().Level ? std::max(row.ShelfField, 0) : 0;
    }
    // Places count from zero, so place 3 needs more than 2 * 3 = 6 slots. With 4 unlocked and 2
    // still to come the total is 6, and the label changes; a seventh slot would leave it as it is.
    if (slots <= kSlotsPerShelf * Pos()) {
        unlockLab->SetTerm(unreachable);
    }
}

Ref<ShelfSlotItem> ShelItemController::FindEmptyShelfSlot() const {
    for (const Ref<ShelfSlotItem>& item : GetComponentsInChildren<ShelfSlotItem>(Search::IncludeInactive)) {
        // An item that has not been given a slot yet is passed over, as are locked and occupied
        // ones. With no match the result is an empty reference, which the caller must test.
        if (item->shelfSlot && !item->shelfSlot->isLock && !item->shelfSlot->element()) {
            return item;
        }
    }
    return {};
}

}  // namespace fendrake
