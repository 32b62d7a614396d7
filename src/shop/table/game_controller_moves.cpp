/*
 * Carries out the player's moves on the table and shelves: dragging, merging, selling, deleting
 * and taking down. An element on a shelf stays on the table too, as the shelf slot only refers to
 * it, so each removal has to deal with both places. The customer speed is summed from elements in
 * the Selling state, which is why a state change comes before UpdateCustomSpeed. Dropping by hand
 * and AutoMerge both end in MergeElement, which checks its own conditions again.
 */
#include <ranges>

#include "app/app_hooks.h"
#include "engine/core/log.h"
#include "shop/announcements.h"
#include "shop/purse/state_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {

using State = Element::State;

void GameController::DropElementToTableSlot(Element& element, TableSlot& target) {
    const Ref<TableSlot> source = game->FindTableSlotByElement(element);
    if (!source || source == &target) {
        return;
    }
    const Ref<Element> other = target.element();
    if (!other) {
        target.SetElement(element);
        source->SetElement(nullptr);
        game->UpdateExtraSlots();
    } else if (other->Level() == element.Level()) {
        // The dragged element is the one used up; the one already in the target slot stays there
        // and rises.
        MergeElement(element, *other);
    } else {
        source->SetElement(other);
        target.SetElement(element);
        Dispatch(GameEvent::OnExchangeElement, source, target);
    }
}

void GameController::MergeElement(Element& removed, Element& kept) {
    const int level = kept.Level();
    if (&removed == &kept || removed.Level() != level || !game->IsOnTable(removed) || !game->IsOnTable(kept)) {
        return;
    }
    if (level >= maxLevel) {
        return TellPlayer(GameMessageType::ElementMaxLevelLimit);
    }
    if (level >= ShopController::Ins().CurrentInfo().MaxSnackLv()) {
        return TellPlayer(GameMessageType::ShopLevelLimt);
    }

    // These shares keep both elements alive to the end of the method, since taking one off the
    // table drops the table's own share of it.
    const std::shared_ptr<Element> pair[] = {removed.shared_from_this(), kept.shared_from_this()};
    for (const std::shared_ptr<Element>& element : pair) {
        if (element->state() == State::Boxing) {
            element->SetState(State::Idle);
        }
    }
    kept.SetLevel(level + 1);
    // Must be looked up before the removal: a shelf slot finds its element through the table, so
    // afterwards no slot would match.
    const Ref<ShelfSlot> vacated = game->FindShelfSlotByElement(removed);
    game->RemoveElementOnTable(removed);
    UpdateCustomSpeed();
    game->UpdateMaxLevelElement(kept);
    Dispatch(GameEvent::OnShelfSlotUpdate, vacated);
    Dispatch(GameEvent::OnElementMerged, kept);
    Analytics().Event("Merge", {"Level", fmt::format("{:02}", kept.Level())});
}

// The lowest pair merges by itself, but one at the shop's limit waits quietly for the player to expand.
void GameController::AutoMerge() {
    // A pair that is boxed or at the shop's limit still takes this branch, so nothing is sold
    // while any pair is found, even on a full table.
    if (const auto pair = game->FindCanMergeElement()) {
        const auto [kept, removed] = *pair;
        if (kept->state() != State::Boxing && removed->state() != State::Boxing &&
            kept->Level() < ShopController::Ins().CurrentInfo().MaxSnackLv()) {
            MergeElement(*removed, *kept);
        }
    } else if (GameSetting::Current().IsAutoMerge) {
        SellLowestIfFull();
    }
}

// The elements' views do the selling, after their animation.
void GameController::SellLowestIfFull() {
    // With no empty slot, each slot has an element whose level can be read below. The second test
    // covers a table without slots, which has no lowest one.
    if (game->FindEmptyTableSlot() || game->tableElements.empty()) {
        return;
    }
    const auto levelOn = [](const Ref<TableSlot>& slot) { return slot->element()->Level(); };
    const Ref<TableSlot> lowest = std::ranges::min(game->tableSlots(), {}, levelOn);
    Dispatch(GameEvent::OnAutoSoldElement, lowest->element()->shared_from_this());
    Log::Info("<color=green>自动出售！</color>");
}

void GameController::OnClickTableElement(Element& element) {
    if (element.state() == State::Boxing) {
        element.SetState(State::Idle);
    } else if (element.state() != State::Idle) {
        TakeOffElement(element);
    }
}

void GameController::DeleteElement(Element& element) {
    if (!game->IsOnTable(element)) {
        return;
    }
    // The price is worked out first because the element may be gone after its removal.
    const double amount = element.Vo()->sanckGold * BasicCfg().SaleElemt;
    if (element.state() == State::Selling) {
        TakeOffElement(element);
    }
    game->RemoveElementOnTable(element);
    Dispatch(GameEvent::OnDeleteElement);
    StateController::Ins().AddMoney(amount);
    Dispatch(GameStateEvent::OnEarnMoney, amount);
    Dispatch(GameEvent::OnShelfSlotUpdate);
}

void GameController::DropElementToShelf(Element& element, ShelfSlot& target) {
    // Moving from one shelf slot to another starts by taking the element down, which also makes it
    // Idle as the test below demands. If the target is locked or taken, the element stays off the
    // shelves.
    if (game->FindShelfSlotByElement(element)) {
        TakeOffElement(element);
    }
    if (target.isLock || target.element() || element.state() != State::Idle) {
        return;
    }
    target.SetElement(element);
    element.SetState(State::Selling);
    UpdateCustomSpeed();
    Dispatch(GameEvent::OnShelfSlotUpdate, target);
}

void GameController::OnDragToFloor(Element& element) {
    if (const Ref<ShelfSlot> slot = game->FindEmptyShelfSlot()) {
        DropElementToShelf(element, *slot);
    }
}

void GameController::TakeOffElement(Element& element) {
    // Set before the loop so that the speed summed there no longer counts this element.
    element.SetState(State::Idle);
    while (const Ref<ShelfSlot> slot = game->FindShelfSlotByElement(element)) {
        slot->SetElement(nullptr);
        Dispatch(GameEvent::OnShelfSlotUpdate, slot);
        UpdateCustomSpeed();
    }
}

}  // namespace fendrake
