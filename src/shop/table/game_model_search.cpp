/*
 * Answers questions about the table without changing it: which slot, shelf or element fits, and
 * which pair can merge next. The slot searches share FindIn and differ only in the test they pass,
 * with normal slots going before extra ones. The results are plain references into what the model
 * owns, so they hold only as long as the slot or element does. The two getters that return a
 * shared pointer make a new element when none fits.
 */
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

template <class T>
Ref<T> FindIn(const std::vector<std::shared_ptr<T>>& list, auto fits) {
    // Each entry is dereferenced without a test, so the lists may hold no empty ones; for the
    // extra slots, UpdateExtraSlots sees to that.
    const auto found = std::ranges::find_if(list, [&](const auto& one) { return fits(*one); });
    return found == list.end() ? nullptr : found->get();
}

void ForEachTableSlot(const GameModel& game, auto visit) {
    for (const auto* list : {&game.normaltableSlots, &game.extraTableSlots}) {
        for (const auto& slot : *list) {
            visit(*slot);
        }
    }
}

Ref<TableSlot> FindTableSlot(const GameModel& game, auto fits) {
    const Ref<TableSlot> normal = FindIn(game.normaltableSlots, fits);
    return normal ? normal : FindIn(game.extraTableSlots, fits);
}

Ref<ShelfSlot> FindShelfSlot(const GameModel& game, auto fits) {
    for (const auto& shelf : game.shelfes) {
        if (const Ref<ShelfSlot> slot = FindIn(shelf->shelfSlots, fits)) {
            return slot;
        }
    }
    return nullptr;
}

/// The element, or else a level-1 stand-in in the given state that is on no table.
std::shared_ptr<Element> SharedOrStandIn(Ref<Element> element, Element::State standIn) {
    return element ? element->shared_from_this() : Element::Make(1, standIn);
}

}  // namespace

std::vector<Ref<TableSlot>> GameModel::tableSlots() const {
    std::vector<Ref<TableSlot>> slots;
    for (const auto* list : {&normaltableSlots, &extraTableSlots}) {
        for (const auto& slot : *list) {
            slots.emplace_back(*slot);
        }
    }
    return slots;
}

Ref<TableSlot> GameModel::GetTableSlotByPos(int pos) const {
    return FindTableSlot(*this, [pos](const TableSlot& slot) { return slot.pos == pos; });
}

Ref<TableSlot> GameModel::FindEmptyTableSlot() const {
    return FindTableSlot(*this, [](const TableSlot& slot) { return !slot.element(); });
}

Ref<TableSlot> GameModel::FindTableSlotByElement(const Element& element) const {
    // Compares identities and not elements, so the slot is found even if the table no longer owns
    // the element.
    return FindTableSlot(*this, [&](const TableSlot& slot) { return slot.elementId == element.guid; });
}

Ref<Shelf> GameModel::GetShelfByPos(int pos) const {
    return FindIn(shelfes, [pos](const Shelf& shelf) { return shelf.pos == pos; });
}

Ref<ShelfSlot> GameModel::FindShelfSlotByElement(const Element& element) const {
    // Goes through the table, unlike the search of table slots: an element that has been removed
    // from it is on no shelf, even if a slot still keeps its identity.
    return FindShelfSlot(*this, [&](const ShelfSlot& slot) { return slot.element() == &element; });
}

Ref<ShelfSlot> GameModel::FindEmptyShelfSlot() const {
    return FindShelfSlot(*this, [](const ShelfSlot& slot) { return !slot.isLock && !slot.element(); });
}

// Gives the lowest free place: shelves at 0, 1 and 3 give 2.
int GameModel::GetEnmptyShelfPos() const {
    for (int pos = 0; pos < kShelfPlaces; ++pos) {
        if (!GetShelfByPos(pos)) {
            return pos;
        }
    }
    return -1;
}

Ref<EquipPlatform> GameModel::FindEquipPlatform() const {
    return FindIn(EquipPlatforms,
                  [](const EquipPlatform& platform) { return !platform.isLock && !platform.element(); });
}

Ref<Element> GameModel::GetElementOnTable(const Guid& guid) const {
    const auto found = tableElements.find(guid);
    return found == tableElements.end() ? nullptr : found->second.get();
}

int GameModel::GetElementCountByLevel(int level) const {
    const auto hasLevel = [level](const auto& entry) { return entry.second->Level() == level; };
    return static_cast<int>(std::ranges::count_if(tableElements, hasLevel));
}

std::vector<Ref<Element>> GameModel::ElementsIn(Element::State state) const {
    std::vector<Ref<Element>> elements;
    for (const auto& [guid, element] : tableElements) {
        if (element->state() == state) {
            elements.emplace_back(*element);
        }
    }
    return elements;
}

std::shared_ptr<Element> GameModel::GetElementByLevel(int level) const {
    // Each match replaces the one before, so of equal elements in places 2 and 7 the one in 7 is
    // given. When none has the level, the new element is of level 1, whatever level was asked for.
    Ref<Element> last;
    for (const Ref<TableSlot>& slot : tableSlots()) {
        if (slot->element() && slot->element()->Level() == level) {
            last = slot->element();
        }
    }
    // A fresh element keeps its first state, so making one tells nobody anything.
    return SharedOrStandIn(last, Element::State::Selling);
}

std::shared_ptr<Element> GameModel::GetMaxLevelElement() const {
    const std::vector<Ref<Element>> idle = GetIdleElements();
    // The largest of an empty list is undefined, hence the test before it.
    return SharedOrStandIn(idle.empty() ? nullptr : std::ranges::max(idle, {}, &Element::Level),
                           Element::State::Boxing);
}

const ElementValueEx& GameModel::GetElementByCfg(int level) {
    // Static, so that the reference given for a missing row stays valid after the return.
    static const ElementValueEx none;
    const Ref<const ElementValueEx> row = GetRow<ElemtValueCfg>(level);
    return row ? *row : none;
}

// The two lowest placed of the lowest level that has two; the extra slots number their places from 0 as well, and come
// after the ordinary ones of the same place. The shop asks every frame, so this compares each pair on the small table
// rather than sorting a copy of it.
std::optional<std::array<Ref<Element>, 2>> GameModel::FindCanMergeElement() const {
    using Rank = std::tuple<int, int, int>;  // level, place, order of visit
    // With level 3 in places 0 and 1 and level 2 in places 4, 5 and 7, the result is 4 and 5:
    // level is compared first, then the first place, then the second.
    std::optional<std::array<Ref<Element>, 2>> best;
    std::pair<Rank, Rank> bestRanks;
    int firstOrder = 0;
    ForEachTableSlot(*this, [&](const TableSlot& first) {
        const Ref<Element> one = first.element();
        // Counted for empty slots too, so that a slot has the same number in both loops. It parts
        // slots that share a place: with 5 normal slots the extras start at 5, and a sixth normal
        // slot added later is 5 as well, but is visited earlier and so ranks lower.
        const int order = firstOrder++;
        if (!one || !IsLevelValid(one->Level())) {
            return;
        }
        const Rank oneRank(one->Level(), first.pos, order);
        int secondOrder = 0;
        ForEachTableSlot(*this, [&](const TableSlot& second) {
            const Ref<Element> other = second.element();
            // The second rank borrows the first element's level, which is right only for a pair of
            // equal levels; the test below drops the others.
            const std::pair ranks(oneRank, Rank(one->Level(), second.pos, secondOrder++));
            // Demanding a lower first rank keeps a slot from pairing with itself, and lets each
            // pair through once, lower slot in front.
            if (other && other->Level() == one->Level() && ranks.first < ranks.second && (!best || ranks < bestRanks)) {
                best = {one, other};
                bestRanks = ranks;
            }
        });
    });
    return best;
}

}  // namespace fendrake
