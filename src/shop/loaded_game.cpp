#include "shop/loaded_game.h"

#include "battle/loadout/level_model.h"
#include "engine/core/log.h"
#include "shop/purse/state_model.h"
#include "shop/skins/avatar_model.h"
#include "shop/store/store_model.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

void Mend(std::string_view field, int value, int mended, const auto& assign) {
    if (value != mended) {
        Log::Warning("The saved {} was {}, which the tables lack; it is {} now", field, value, mended);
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

void MendTable(GameModel& game) {
    for (const auto& [guid, element] : game.tableElements) {
        // The slots know a snack by the key, and the table's own lookups by the snack's identity.
        if (element->guid != guid) {
            Log::Warning(
                "The saved GameModel.tableElements held the snack {} under the key {}, which it is known by now",
                element->guid.ToString(), guid.ToString());
            element->guid = guid;
        }
        MendElement(*element);
    }
    for (const auto& element : game.queue) {
        MendElement(*element);
    }
    KeepWithin("GameModel.MaxElementLevel", game.MaxElementLevel, 1, LastElementLevel());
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
        Log::Warning("The saved AvatarModel.avatarDatas held the skin {}, which the tables lack; it is gone now", uid);
        skins.avatarDatas.erase(uid);
    }
}

void MendPurse(TriggerValue<Money>& purse, std::string_view field) {
    if (purse.Value() < 0) {
        Log::Warning("The saved {} was below 0, which the purse cannot hold; it is 0 now", field);
        purse = Money(0);
    }
}

}  // namespace

void BringLoadedGameIntoRange() {
    KeepWithin("StoreModel.StoreLevel", GetModel<StoreModel>().StoreLevel, 1, GetConfig<StoreLevelInfoCfg>()->Count());
    MendTable(GetModel<GameModel>());
    MendSkins(GetModel<AvatarModel>());
    // Past the last level the battles go on with the last chapter's, so only a level below the first is out of range.
    LevelModel& battles = GetModel<LevelModel>();
    KeepWithin("LevelModel.GameLevel", battles.level, 1, std::max(1, battles.level));
    MendPurse(GetModel<StateModel>().CurrentMoney, "StateModel.CurrentMoney");
    MendPurse(GetModel<StateModel>().TotleMoney, "StateModel.TotleMoney");
}

}  // namespace fendrake
