#include "shop/loaded_game.h"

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
        if (std::ranges::find(game.extraTableSlots, nullptr) != game.extraTableSlots.end()) {
            game.UpdateExtraSlots();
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

    /// Every game has all its places for weapons and abilities; one that a save lacks is a new one.
    void MendPropSlots(PropModel& props) {
        if (!props.isLoadData) {
            return;
        }
        if (std::ssize(props.slots) < PropController::kSlotCount) {
            Warn("The saved game held {} of the {} places for weapons and abilities; the others are new",
                 props.slots.size(), PropController::kSlotCount);
        }
        while (std::ssize(props.slots) < PropController::kSlotCount) {
            props.slots.emplace_back(std::make_shared<PropSlot>())->islock = false;
        }
    }

    bool isChanged = false;
};

}  // namespace

bool BringLoadedGameIntoRange() {
    return LoadedGame().BringIntoRange();
}

}  // namespace fendrake
