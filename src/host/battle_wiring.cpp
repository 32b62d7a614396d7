/*
 * Fills the hooks through which the battle and the application reach each other, so that neither
 * has to name the other's classes. The battle's hooks are single functions that are assigned,
 * while most of the application's are events that gain a listener. Game connects all this before
 * any scene is loaded, so the handlers look up their screens when they are called, not here.
 */
#include "host/battle_wiring.h"

#include "app/app_hooks.h"
#include "battle/core/battle_hooks.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/buffs/boss_chest.h"
#include "battle/screens/buffs/slot_machine.h"
#include "battle/screens/hud/ui_volleron.h"
#include "battle/screens/launch/resume_game_view.h"
#include "engine/ui/slider.h"
#include "services/ads/ad_interface.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analysis_manager.h"
#include "shop/guide/guide_controller.h"

namespace fendrake {
namespace {

using Volleron::BattleHooks;
using Volleron::VolleronScene;

// Flattens the pairs into one alternating list, the form EventWith is given: two pairs become
// name, value, name, value.
void SendAnalytics(std::string_view event, const BattleHooks::Pairs& pairs) {
    std::vector<Zanvo::AnalysisValue> args;
    for (const auto& [name, value] : pairs) {
        args.insert(args.end(), {name, value});
    }
    Zanvo::AnalysisManager::Instance().EventWith(event, args);
}

void GiveUpBattle() {
    GetModel<LevelModel>().InitResume();
    // The manager can be absent, and then there is no banner to close.
    if (const auto adverts = Zanvo::ADManager::Instance()) {
        adverts->CloseBanner();
    }
}

// Empties the buffs before the scene object is switched off. The object is deactivated, not
// destroyed.
void CloseBattlefield() {
    VolleronScene::Ins()->buffs.clear();
    VolleronScene::Ins()->Owner().SetActive(false);
}

Ref<SceneObject> ChallengeSlider() {
    // The battle's interface is shown first, then the object that holds its NewEndLess bar is
    // handed over.
    UIVolleron::Find()->Show();
    return UIVolleron::Find()->Bar(Volleron::GameMode::NewEndLess).Owner();
}

}  // namespace

void ConnectBattle() {
    BattleHooks& battle = BattleHooks::Current();
    battle.isRewardedVideoReady = ADInterface::IsRewardedVideoReady;
    battle.isMergeGuideFinished = [] { return GuideController::Ins().IsMergeLessonFinished(); };
    battle.sendAnalytics = SendAnalytics;
    battle.openBuffSelector = [](std::vector<Volleron::BuffPoolData>* pool, float timeScale) {
        UIVolleron::Find()->slotMachine->Open(pool, timeScale);
    };
    battle.openBossBuffSelector = [](float timeScale) { UIVolleron::Find()->bossChest->Open(timeScale); };
    battle.challengeSlider = ChallengeSlider;

    AppHooks& app = AppHooks::Current();
    app.preLoadBattle = VolleronScene::PreLoad;
    app.onHomeOpened += ResumeGameView::OfferIfInterrupted;
    app.onLeavingBattle += GiveUpBattle;
    app.onBattleLeft += CloseBattlefield;
}

}  // namespace fendrake
