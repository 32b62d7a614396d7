#include "shop/loaded_game.h"

#include <set>

#include "app/app_hooks.h"
#include "battle/loadout/level_model.h"
#include "battle/loadout/prop_controller.h"
#include "battle/loadout/prop_info.h"
#include "engine/core/log.h"
#include "shop/purse/state_model.h"
#include "shop/skins/avatar_model.h"
#include "shop/store/store_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

/// Mends one loaded game, and remembers whether it changed anything.
class LoadedGame {
public:
    bool BringIntoRange() {
        KeepWithin("StoreModel.StoreLevel", GetModel<StoreModel>().StoreLevel, 1,
                   GetConfig<StoreLevelInfoCfg>()->Count());
        MendTable(GetModel<GameModel>());
        MendSkins(GetModel<AvatarModel>());
        // Past the last level the battles go on with the last chapter's, so only a level below the first is out of
        // range.
        LevelModel& battles = GetModel<LevelModel>();
        KeepWithin("LevelModel.GameLevel", battles.level, 1, std::max(1, battles.level));
        MendCount(GetModel<StateModel>().CurrentMoney, "StateModel.CurrentMoney");
        MendCount(GetModel<StateModel>().TotleMoney, "StateModel.TotleMoney");
        MendCount(GetModel<StateModel>().Diamond, "StateModel.Diamond");
        MendPropSlots(GetModel<PropModel>());
        return isChanged;
    }

private:
    template <class... Arguments>
    void Warn(fmt::format_string<Arguments...> text, Arguments&&... arguments) {
        Log::Warning(text, std::forward<Arguments>(arguments)...);
        isChanged = true;
    }

    void Mend(std::string_view field, int value, int mended, const auto& assign) {
        if (value != mended) {
            Warn("The saved {} was {}, which the tables lack; it is {} now", field, value, mended);
            assign(mended);
        }
    }

    void KeepWithin(std::string_view field, int& value, int lowest, int highest) {
        Mend(field, value, std::clamp(value, lowest, std::max(lowest, highest)), [&](int mended) { value = mended; });
    }

    void MendElement(Element& element) {
        const int level = element.Level();
        Mend("Element.Level", level, std::clamp(level, 1, LastElementLevel()),
             [&](int mended) { element.SetLevel(mended); });
    }

    /// The slots know a snack by its key, and the table's own lookups by the snack's identity, so the two must agree.
    /// The empty identity marks an empty slot, and is no snack's: a snack stored under it keeps its own identity, or
    /// gets a new one.
    void MendIdentities(GameModel& game) {
        for (auto& [key, element] : game.tableElements) {
            if (!key.IsEmpty() && element->guid != key) {
                Warn("The saved GameModel.tableElements held the snack {} under the key {}, which it is known by now",
                     element->guid.ToString(), key.ToString());
                element->guid = key;
            } else if (key.IsEmpty()) {
                if (element->guid.IsEmpty() || game.tableElements.contains(element->guid)) {
                    element->guid = Guid::New();
                }
                Warn(
                    "The saved GameModel.tableElements held a snack under the empty key, which marks an empty slot; "
                    "it is known as {} now",
                    element->guid.ToString());
                key = element->guid;
            }
        }
    }

    void MendTable(GameModel& game) {
        MendIdentities(game);
        int highest = 1;
        for (const auto& [guid, element] : game.tableElements) {
            MendElement(*element);
            highest = std::max(highest, element->Level());
        }
        for (const auto& element : game.queue) {
            MendElement(*element);
            highest = std::max(highest, element->Level());
        }
        KeepWithin("GameModel.MaxElementLevel", game.MaxElementLevel, 1, LastElementLevel());
        // The highest level reached, and with it the unlocks and the handbook, cannot lie below a snack in play.
        if (game.MaxElementLevel < highest) {
            Warn("The saved GameModel.MaxElementLevel was {}, below the snack of level {} in play; it is {} now",
                 game.MaxElementLevel, highest, highest);
            game.MaxElementLevel = highest;
        }
        KeepWithin("GameModel.NowTankLevel", game.NowTankLevel, 1, LastElementLevel());
        if (game.isLoadData) {
            MendNormalSlots(game);
        }
        MendExtraSlots(game);
        PlaceStraySnacks(game);
        if (game.isLoadData) {
            MendShelves(game);
        }
    }

    /// The normal slots that a game which has come so far holds: those it starts with, and those won by its highest
    /// snack and by the player's level.
    static int NormalSlotsWon(const GameModel& game) {
        if (GameSetting::Current().IsAutoMerge) {
            return GameModel::kMostNormalSlots;
        }
        int slots = BasicCfg().DefaultField;
        for (const auto& row : GetConfig<ElemtValueCfg>()->Rows()) {
            slots += row.id <= game.MaxElementLevel ? std::max(row.PlaceReward, 0) : 0;
        }
        for (const LevelValue& row : GetConfig<LevelValueCfg>()->Rows()) {
            slots += row.id <= GetModel<StateModel>().Level ? std::max(row.SyntheticField, 0) : 0;
        }
        return std::clamp(slots, 1, GameModel::kMostNormalSlots);
    }

    /// A normal slot is numbered by the slots before it, so the numbers up to the highest tell which ones a save lost;
    /// a save that lost them all gets those that the game has won.
    void MendNormalSlots(GameModel& game) {
        std::vector<std::shared_ptr<TableSlot>>& slots = game.normaltableSlots;
        int count = 0;
        for (const auto& slot : slots) {
            count = std::max(count, slot->pos + 1);
        }
        count = std::min(slots.empty() ? NormalSlotsWon(game) : count, GameModel::kMostNormalSlots);
        int added = 0;
        for (int pos = 0; pos < count; ++pos) {
            if (std::ranges::find(slots, pos, &TableSlot::pos) == slots.end()) {
                const auto later = std::ranges::find_if(slots, [pos](const auto& slot) { return slot->pos > pos; });
                (*slots.insert(later, std::make_shared<TableSlot>()))->pos = pos;
                ++added;
            }
        }
        if (added > 0) {
            Warn("The saved table lacked {} of its {} normal slots, which are new", added, slots.size());
        }
    }

    void MendExtraSlots(GameModel& game) {
        const std::size_t count = game.extraTableSlots.size();
        if (game.isLoadData && count < GameModel::kExtraSlots) {
            Warn("The saved table held {} of its {} extra slots; the others are new", count, GameModel::kExtraSlots);
        }
        if ((game.isLoadData && count < GameModel::kExtraSlots) ||
            std::ranges::find(game.extraTableSlots, nullptr) != game.extraTableSlots.end()) {
            game.UpdateExtraSlots();
        }
    }

    /// Every snack of the table stands on a slot. One that a save left on none takes a free slot, or a new normal slot
    /// while the table may grow, or else waits in the queue.
    void PlaceStraySnacks(GameModel& game) {
        std::set<Guid> held;
        for (const Ref<TableSlot>& slot : game.tableSlots()) {
            held.insert(slot->elementId);
        }
        std::vector<std::shared_ptr<Element>> stray;
        for (const auto& [guid, element] : game.tableElements) {
            if (!held.contains(guid)) {
                stray.push_back(element);
            }
        }
        std::size_t waiting = 0;
        for (const std::shared_ptr<Element>& element : stray) {
            Ref<TableSlot> slot = game.FindEmptyTableSlot();
            if (!slot && std::ssize(game.normaltableSlots) < GameModel::kMostNormalSlots) {
                slot = *game.normaltableSlots.emplace_back(std::make_shared<TableSlot>());
                slot->pos = static_cast<int>(game.normaltableSlots.size() - 1);
            }
            if (slot) {
                slot->SetElement(*element);
            } else {
                game.tableElements.erase(element->guid);
                game.queue.push_back(element);
                ++waiting;
            }
        }
        if (!stray.empty()) {
            Warn("The saved table held {} snacks on no slot; {} stand on one again, and {} wait for one", stray.size(),
                 stray.size() - waiting, waiting);
        }
    }

    /// The shelf slots that the player's levels have won.
    static int ShelfSlotsWon() {
        int slots = 0;
        for (const LevelValue& row : GetConfig<LevelValueCfg>()->Rows()) {
            slots += row.id <= GetModel<StateModel>().Level ? std::max(row.ShelfField, 0) : 0;
        }
        return std::min(slots, GameModel::kShelfPlaces * 2);
    }

    /// A save that lost its shelves gets those that the game has won, and a snack on sale that stands on no shelf goes
    /// on a free one, or else is no longer on sale.
    void MendShelves(GameModel& game) {
        if (const int won = ShelfSlotsWon(); game.shelfes.empty() && won > 0) {
            Warn("The saved game held none of its {} shelf slots, which are new", won);
            for (int slot = 0; slot < won; ++slot) {
                game.AddShelfSlot();
            }
        }
        for (const auto& [guid, element] : game.tableElements) {
            const Element::State state = element->state();
            if ((state != Element::State::Selling && state != Element::State::Launching) ||
                game.FindShelfSlotByElement(*element)) {
                continue;
            }
            if (const Ref<ShelfSlot> slot = game.FindEmptyShelfSlot()) {
                Warn("The saved snack {} was on sale on no shelf; it is on a free one now", guid.ToString());
                slot->SetElement(*element);
            } else {
                Warn("The saved snack {} was on sale on no shelf, and none is free; it is off sale now",
                     guid.ToString());
                element->SetState(Element::State::Idle);
            }
        }
    }

    void MendSkins(AvatarModel& skins) {
        for (auto& [type, number] : skins.currentAvatars) {
            const int uid = static_cast<int>(type) * AvatarData::kNumbersPerType + number;
            if (!GetRow<AvatarInfoCfg>(uid)) {
                Mend("AvatarModel.currentAvatars", number, AvatarData::kDefaultNumber,
                     [&](int mended) { number = mended; });
            }
        }
        std::vector<int> unknown;
        for (const auto& [uid, skin] : skins.avatarDatas) {
            if (!GetRow<AvatarInfoCfg>(uid) || skin->uid != uid) {
                unknown.push_back(uid);
            }
        }
        for (const int uid : unknown) {
            Warn("The saved AvatarModel.avatarDatas held the skin {}, which the tables lack; it is gone now", uid);
            skins.avatarDatas.erase(uid);
        }
    }

    /// Money and diamonds alike.
    template <class Count>
    void MendCount(TriggerValue<Count>& count, std::string_view field) {
        if (count.Value() < 0) {
            Warn("The saved {} was below 0, which the purse cannot hold; it is 0 now", field);
            count = Count(0);
        }
    }

    /// Every game has all its places for weapons and abilities; one that a save lacks is a new one, and what stood in
    /// it goes into a free place again.
    void MendPropSlots(PropModel& props) {
        if (!props.isLoadData || std::ssize(props.slots) >= PropController::kSlotCount) {
            return;
        }
        Warn("The saved game held {} of the {} places for weapons and abilities; the others are new",
             props.slots.size(), PropController::kSlotCount);
        while (std::ssize(props.slots) < PropController::kSlotCount) {
            props.slots.emplace_back(std::make_shared<PropSlot>())->islock = false;
        }
        RefitProps(props);
    }

    /// Equipment in use is in a place, except the bullet, which needs none.
    void RefitProps(PropModel& props) {
        for (const auto& [id, prop] : props.props) {
            if (!prop || !prop->isUse || id == props.bulletID ||
                std::ranges::any_of(props.slots, [id](const auto& slot) { return slot->propID == id; })) {
                continue;
            }
            const auto free = std::ranges::find_if(
                props.slots, [](const auto& slot) { return !slot->islock && slot->propID == PropSlot::kEmpty; });
            if (free != props.slots.end()) {
                (*free)->propID = id;
            } else {
                Warn("The saved game used the equipment {} in a place that it lacks; it is unused now", id);
                prop->isUse = false;
            }
        }
    }

    bool isChanged = false;
};

}  // namespace

bool BringLoadedGameIntoRange() {
    return LoadedGame().BringIntoRange();
}

}  // namespace fendrake
