#pragma once

#include <deque>

#include "shop/table/customer.h"
#include "shop/table/slots.h"

namespace fendrake {

/// The table: its slots and shelves, the elements on it, and the highest level reached. Searches that find nothing
/// give an empty Ref.
class GameModel : public Model {
public:
    static constexpr int kMostNormalSlots = 12;
    static constexpr int kExtraSlots = 3;
    static constexpr int kShelfPlaces = 6;

    static void Describe(Type<GameModel>& type);

    /// The normal slots, then the extra ones. Searches go in this order.
    std::vector<Ref<TableSlot>> tableSlots() const;
    Ref<TableSlot> GetTableSlotByPos(int pos) const;
    Ref<TableSlot> FindEmptyTableSlot() const;
    Ref<TableSlot> FindTableSlotByElement(const Element& element) const;

    Ref<Shelf> GetShelfByPos(int pos) const;
    Ref<ShelfSlot> FindShelfSlotByElement(const Element& element) const;
    Ref<ShelfSlot> FindEmptyShelfSlot() const;
    /// -1 when every place has a shelf.
    int GetEnmptyShelfPos() const;
    Ref<EquipPlatform> FindEquipPlatform() const;

    Ref<Element> GetElementOnTable(const Guid& guid) const;
    bool IsOnTable(const Element& element) const { return tableElements.contains(element.guid); }
    int GetElementCountByLevel(int level) const;
    std::vector<Ref<Element>> GetSellingElements() const { return ElementsIn(Element::State::Selling); }
    std::vector<Ref<Element>> GetIdleElements() const { return ElementsIn(Element::State::Idle); }
    // Where the table has none that fits, these two make a level 1 element that is not on it.
    std::shared_ptr<Element> GetElementByLevel(int level) const;
    std::shared_ptr<Element> GetMaxLevelElement() const;
    /// An empty row for a level that the table lacks.
    static const ElementValueEx& GetElementByCfg(int level);

    /// The lowest two of a level that can still rise, the one with the lower slot number first. They may be boxed.
    std::optional<std::array<Ref<Element>, 2>> FindCanMergeElement() const;
    /// Whether elements of that level can be merged.
    static bool IsLevelValid(int level) { return level > 0 && level < LastElementLevel(); }

    // Gold a second.
    double GetAutoProfitPreSecond() const;
    static double GetAutoProfitSpeed(std::span<const Ref<Element>> elements);
    /// Without any boost or technology.
    double GetOffLineEarningSpeed() const;

    /// Does nothing once the table is at its largest.
    void AddTableSlot();
    /// Makes the extra slots whole: a slot in every empty entry, and as many as there should be.
    void UpdateExtraSlots();
    /// Unlocks the first locked slot, or else puts up another shelf.
    void AddShelfSlot();
    void AddLaunchPlatform();

    std::shared_ptr<Element> AddElementToQueue(std::shared_ptr<Element> element);
    /// Does nothing for a level that the table lacks, or a slot that is taken.
    void AddElementOnTable(std::shared_ptr<Element> element, TableSlot& slot);
    /// The element is destroyed, unless the caller shares it.
    void RemoveElementOnTable(const Element& element);
    /// Pays for and announces a level that has not been reached before.
    void UpdateMaxLevelElement(const Element& element);

    void AddCustomer(std::shared_ptr<Customer> customer) { customers.push_back(std::move(customer)); }
    void RemoveCustomer(Customer& customer);

    std::vector<std::shared_ptr<TableSlot>> normaltableSlots;
    std::vector<std::shared_ptr<TableSlot>> extraTableSlots;
    std::vector<std::shared_ptr<Shelf>> shelfes;
    std::vector<std::shared_ptr<EquipPlatform>> EquipPlatforms;
    std::shared_ptr<fendrake::LaunchPlatform> LaunchPlatform;
    /// Elements that wait for a free slot.
    std::deque<std::shared_ptr<Element>> queue;
    /// Owns exactly the elements that a table slot holds.
    OrderedMap<Guid, std::shared_ptr<Element>> tableElements;

    int MaxElementLevel = 1;
    /// The level that rides into battle.
    int NowTankLevel = 1;
    /// How many elements of the last level there have been.
    TriggerValue<int> maxLvElementCount;

    // The online reward: how many were claimed today, when the next is due, and when the count last started over.
    int RewardCount = 0;
    engine::DateTime RewardTime;
    std::optional<engine::DateTime> DateTime;

    /// For the link-the-pairs game.
    TriggerValue<int> EnergyCount;
    /// All the gold spent on snacks.
    double coinsnum = 0;

    std::vector<std::shared_ptr<Customer>> customers;
    float DebugSpeed = 1;

private:
    std::vector<Ref<Element>> ElementsIn(Element::State state) const;
};

}  // namespace fendrake
