/*
 * Changes the table's contents: slots, shelves, the queue, elements and customers, and names the
 * fields that go into a save. tableElements owns the elements, while slots keep just an identity
 * that they look up there, so the order in which map and slot change matters. Both adding and
 * merging pass through UpdateMaxLevelElement, which keeps the record level and pays for a new one.
 * Removing an element ends by making the extra slots whole again.
 */
#include "shop/table/game_model.h"

#include "app/events/events.h"
#include "app/events/task_event.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/unlock_controller.h"

namespace fendrake {

void GameModel::Describe(Type<GameModel>& type) {
    type.SavedAs("GameModel");
    type.Extends<Model>();
    type.Saved("normaltableSlots", &GameModel::normaltableSlots);
    type.SavedWithGaps("viptableSlots", &GameModel::extraTableSlots);
    // The key of older saves.
    type.SavedWithGaps("extraTableSlots", &GameModel::extraTableSlots, true);
    type.Saved("shelfes", &GameModel::shelfes);
    type.Saved("EquipPlatforms", &GameModel::EquipPlatforms);
    type.Saved("LaunchPlatform", &GameModel::LaunchPlatform);
    type.Saved("queue", &GameModel::queue);
    type.Saved("tableElements", &GameModel::tableElements);
    type.Saved("MaxElementLevel", &GameModel::MaxElementLevel);
    type.Saved("NowTankLevel", &GameModel::NowTankLevel);
    type.Saved("RewardCount", &GameModel::RewardCount);
    type.Saved("RewardTime", &GameModel::RewardTime);
    type.Saved("DateTime", &GameModel::DateTime);
    type.Saved("maxLvElementCount", &GameModel::maxLvElementCount);
    type.Saved("EnergyCount", &GameModel::EnergyCount);
    type.Saved("coinsnum", &GameModel::coinsnum);
}

void GameModel::AddTableSlot() {
    const int count = static_cast<int>(normaltableSlots.size());
    if (count < kMostNormalSlots) {
        // The count is taken before the slot is added, so places run from 0 to 11.
        normaltableSlots.emplace_back(std::make_shared<TableSlot>())->pos = count;
        Dispatch(GameEvent::OnAddTableSlot);
    }
}

// A new slot is numbered by the count of slots on the table as it is made, so a gap before extra slots that a save
// kept gets a number after theirs.
void GameModel::UpdateExtraSlots() {
    // Only ever grows the list: a save with more extra slots than kExtraSlots keeps them all.
    extraTableSlots.resize(std::max(extraTableSlots.size(), std::size_t{kExtraSlots}));
    for (std::shared_ptr<TableSlot>& slot : extraTableSlots) {
        if (!slot) {
            const auto made =
                std::ranges::count_if(extraTableSlots, [](const auto& extra) { return extra != nullptr; });
            slot = std::make_shared<TableSlot>();
            slot->isExtra = true;
            // With 5 normal slots, three empty entries become 5, 6 and 7. If only the middle one
            // is empty, two slots exist already and it gets 7.
            slot->pos = static_cast<int>(std::ssize(normaltableSlots) + made);
        }
    }
    Dispatch(GameEvent::OnAddTableSlot);
}

void GameModel::AddShelfSlot() {
    for (const auto& shelf : shelfes) {
        for (const auto& slot : shelf->shelfSlots) {
            // Starting without shelves, the first call puts up shelf 0 with one open slot, the
            // second opens its other slot, and the third puts up shelf 1.
            if (std::exchange(slot->isLock, false)) {
                Dispatch(GameEvent::OnShelfSlotUpdate, *slot);
                Dispatch(GameEvent::OnAddShelfSlot);
                return;
            }
        }
    }
    shelfes.push_back(Shelf::Make(static_cast<int>(shelfes.size())));
    Dispatch(GameEvent::OnAddShelfSlot);
}

void GameModel::AddLaunchPlatform() {
    if (!LaunchPlatform) {
        LaunchPlatform = std::make_shared<fendrake::LaunchPlatform>();
    }
}

std::shared_ptr<Element> GameModel::AddElementToQueue(std::shared_ptr<Element> element) {
    return queue.emplace_back(std::move(element));
}

void GameModel::AddElementOnTable(std::shared_ptr<Element> element, TableSlot& slot) {
    if (!element->Vo() || slot.element()) {
        return;
    }
    // Comes before the slot is set, because the slot looks its element up here; listeners to the
    // slot's change would otherwise see it empty.
    tableElements[element->guid] = element;
    slot.SetElement(*element);
    Dispatch(GameEvent::OnAddElement, slot);
    UpdateMaxLevelElement(*element);
}

void GameModel::RemoveElementOnTable(const Element& element) {
    if (!IsOnTable(element)) {
        return;
    }
    const Guid guid = element.guid;
    if (const Ref<TableSlot> slot = FindTableSlotByElement(element)) {
        // Must come before the erase. Once the element is off the table the slot already reads as
        // empty, so SetElement would see no change, keep the old identity and tell nobody.
        slot->SetElement(nullptr);
    }
    tableElements.erase(guid);
    UpdateExtraSlots();
}

void GameModel::UpdateMaxLevelElement(const Element& element) {
    const int level = element.Level();
    if (level > MaxElementLevel) {
        // Raised before anything is announced, so a listener reads the new record and the same
        // level is not paid twice.
        MaxElementLevel = NowTankLevel = level;
        Dispatch(GameEvent::OnLaunchPlatformUpdate);
        Dispatch(TaskEvent::TankLevel, level);
        // Only the level reached is paid for: going from 3 straight to 6 pays the row of 6 and
        // skips 4 and 5.
        StateController::Ins().AddMoney(static_cast<double>(GetElementByCfg(level).SanckReward));
        UnLockController::Ins().CheckUnlcok();
        Dispatch(GameEvent::OnElementMaxLevelUpdate, level);
    }
    // Stands outside the test for a record, so a second element of the last level pays nothing but
    // is still counted.
    if (level == LastElementLevel()) {
        maxLvElementCount = maxLvElementCount + 1;
        Dispatch(GameEvent::OnMaxLevelCountUpdate);
    }
}

void GameModel::RemoveCustomer(Customer& customer) {
    customer.OnDestory();
    // Matched by address, after OnDestory has run, since the erase may destroy the customer.
    std::erase_if(customers, [leaving = &customer](const auto& one) { return one.get() == leaving; });
}

}  // namespace fendrake
