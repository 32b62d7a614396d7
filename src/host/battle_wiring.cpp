#include "host/battle_wiring.h"

#include "app/app_hooks.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/loadout/level_model.h"
#include "services/ads/ad_interface.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analysis_manager.h"
#include "shop/guide/guide_controller.h"

namespace fendrake {
namespace {

using Volleron::BattleHooks;
using Volleron::VolleronScene;

void SendAnalytics(std::string_view event, const BattleHooks::Pairs& pairs) {
    std::vector<Zanvo::AnalysisValue> args;
    for (const auto& [name, value] : pairs) {
        args.insert(args.end(), {name, value});
    }
    Zanvo::AnalysisManager::Instance().EventWith(event, args);
}

void GiveUpBattle() {
    GetModel<LevelModel>().InitResume();
    if (const auto adverts = Zanvo::ADManager::Instance()) {
        adverts->CloseBanner();
    }
}

void CloseBattlefield() {
    VolleronScene::Ins()->buffs.clear();
    VolleronScene::Ins()->Owner().SetActive(false);
}

}  // namespace

void ConnectBattle() {
    BattleHooks& battle = BattleHooks::Current();
    battle.isRewardedVideoReady = ADInterface::IsRewardedVideoReady;
    battle.isMergeGuideFinished = [] { return GuideController::Ins().IsFinished(GuideStep::MergeGuide); };
    battle.sendAnalytics = SendAnalytics;

    AppHooks& app = AppHooks::Current();
    app.preLoadBattle = VolleronScene::PreLoad;
    app.onLeavingBattle += GiveUpBattle;
    app.onBattleLeft += CloseBattlefield;
}

}  // namespace fendrake
