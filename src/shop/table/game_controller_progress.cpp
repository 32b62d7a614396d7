/*
 * Handles what grows with play: experience and levels, level rewards, the hint for props, and the
 * upgrade steps of an older save. AddExp only moves the level and SetRewards only reads it, so the
 * rewards belong to the level reached by the time SetRewards runs. VersionInit has to fill
 * _versionsDic before VersionUpgrade, which marks the save as current even when it found no step
 * to run.
 */
#include "battle/loadout/develop_model.h"
#include "shop/announcements.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/skins/avatar_controller.h"
#include "shop/table/game_controller.h"
#include "shop/table/version_model.h"

namespace fendrake {
namespace {

bool WantsAttention(const Prop& prop, int playerLevel) {
    switch (prop.state.Value()) {
        case Prop::PropState::Lock:
            return prop.Propvalue() && prop.Propvalue()->UnLockLevel <= playerLevel;
        case Prop::PropState::UnDevelop:
            return true;
        case Prop::PropState::Developing:
            // AddTime counts as seconds already served: with 60 there, the prop asks for attention
            // a minute before its Time.
            return Clock::Now() + std::chrono::seconds(prop.AddTime.Value()) >= prop.Time.Value();
        case Prop::PropState::UnLock:
            return !prop.IsUsed;
        case Prop::PropState::Using:
            break;
    }
    return false;
}

}  // namespace

void GameController::AddExp(double value) {
    StateModel& state = GetModel<StateModel>();
    const Ref<const LevelValue> next = GetRow<LevelValueCfg>(state.Level + 1);
    if (!next) {
        return;
    }
    const double needed = GetRow<LevelValueCfg>(state.Level)->exp;
    const double total = state.Exp + value;
    if (total < needed) {
        state.Exp = total;
        return;
    }
    state.Level = next->id;
    Analytics().Event("CharaterLevel", {"Level", next->id});
    // With 100 needed, 90 held and 30 gained, the level rises and 20 carries over. One call rises
    // by one level at most, even if the rest would cover another. On the last level the experience
    // is set to that row's own figure, and later calls return early.
    state.Exp = GetRow<LevelValueCfg>(next->id + 1) ? total - needed : next->exp;
}

void GameController::SetRewards() {
    const LevelValue& row = *GetRow<LevelValueCfg>(StateController::Ins().Level());
    if (row.DiamondsReward > 0) {
        GetModel<RewardModel>().levelDiamonds.push_back(row.id);
        Dispatch(GameStateEvent::OnGetLevelReward);
    }
    if (row.SkinID > 0) {
        AvatarController::Ins().UnLockAvatar(row.SkinID);
    }
    const std::pair<RewardType, double> rewards[] = {{RewardType::Glod, row.GoldRewards},
                                                     {RewardType::ShelfSlot, row.ShelfField},
                                                     {RewardType::TableSlot, row.SyntheticField}};
    for (const auto& [type, amount] : rewards) {
        if (amount > 0) {
            RewardController::Ins().AddReward(RewardData::Make(RewardSource::LevelUp, type, amount));
        }
    }
}

void GameController::UpdateProps() {
    const auto wantsAttention = [](const Ref<Prop>& prop) {
        return prop && WantsAttention(*prop, StateController::Ins().Level());
    };
    OnPropHint(std::ranges::any_of(props, wantsAttention));
}

void GameController::VersionInit() {
    _versionsDic.clear();
    for (const auto& [version, method] : evnetListener.GetEvent()) {
        _versionsDic.emplace(Version(version), method);
    }
}

void GameController::VersionUpgrade() {
    std::string& saved = GetModel<VersionModel>().Version;
    for (const auto& [version, step] : _versionsDic) {
        // A save at 1.2 opened in 1.4 runs the steps for 1.3 and 1.4, but not those for 1.2 or
        // 1.5. The saved version moves only after the loop, so the lower bound holds for all
        // steps.
        if (version > Version(saved) && version <= Version(Platform::Current().version)) {
            step.Invoke(*this);
        }
    }
    saved = Platform::Current().version;
}

}  // namespace fendrake
