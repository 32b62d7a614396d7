/*
 * Handles a lost battle up to the player's choice. DefeatWindow holds the shared course: going
 * home pays out what was collected, and a retry first plays a rewarded video. The subclasses
 * supply the restart and the report, which a level battle sends as the window opens and the
 * endless kind sends after the payout.
 */
#include "battle/screens/results/fail_views.h"

#include "app/audio/audio_manager.h"
#include "app/windows/ui_manager.h"
#include "battle/core/battle_hooks.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/battle_reports.h"
#include "battle/screens/hud/ui_volleron.h"
#include "battle/screens/running_battle.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"

namespace fendrake {
namespace {

using RunningBattle::Game;
using RunningBattle::Status;

constexpr std::string_view kPlacement = "ReStart";

/// With the value of that mode's bar.
LevelReport FailReport(Volleron::GameMode bar) {
    return LevelReport::OfBattle(GetModel<LevelModel>().GetLevel(), "Fail", UIVolleron::Find()->Bar(bar).Value());
}

}  // namespace

void DefeatWindow::Describe(engine::Type<DefeatWindow>& type) {
    type.Extends<UIWindow>().Field("reTryBtn", &DefeatWindow::reTryBtn);
    type.Action("BackHome", &DefeatWindow::BackHome).Action("Retry", &DefeatWindow::Retry);
    type.Listen(ADInterface::Event::OnRewardClose, "ShowContent", &DefeatWindow::ShowContent);
}

void DefeatWindow::OnShow() {
    // An earlier retry may have hidden the content and then closed the window, so it is brought
    // back before anything else.
    ShowContent();
    if (!RunningBattle::IsOpen()) {
        return;
    }
    reTryBtn->SetActive(Volleron::BattleHooks::Current().isMergeGuideFinished());
    AudioManager::Stop();
    AudioManager::PlayClip(AudioManager::Clip::战斗失败);
    OnDefeat();
}

void DefeatWindow::BackHome() {
    // PayCollected returns the amount that OnPaid then reports. Both come before the way home,
    // while the battle window is still open.
    OnPaid(RunningBattle::PayCollected());
    UIManager::Instance()->OnBackHome(false);
}

void DefeatWindow::Retry() {
    const int level = RunningBattle::LevelIndex();
    // Handed to the video as its reward callback, so a video that does not pay leaves the battle
    // lost and this window open.
    const auto playAgain = [this] {
        Restart();
        Close();
    };
    ReportBattleVideo(kPlacement, "Click", level);
    ADInterface::ShowRewardedVideo(kPlacement, {this, playAgain}, {}, std::to_string(level));
    // The video fades out before it pays, and would show the lost battle once more on its way.
    if (ADInterface::IsRewardedVideoShowing()) {
        // If no video came up, the content stays and the player can choose again. Once hidden, it
        // returns through ShowContent when the video closes.
        SetContentActive(false);
    }
}

void DefeatWindow::ShowContent() {
    SetContentActive(true);
}

void DefeatWindow::SetContentActive(bool isActive) {
    for (const Ref<SceneObject>& part : Owner().Children()) {
        part->SetActive(isActive);
    }
}

void UIVolleronLevelFailView::Describe(engine::Type<UIVolleronLevelFailView>& type) {
    type.Extends<DefeatWindow>().Field("LevelIndex", &UIVolleronLevelFailView::LevelIndex);
    type.Field("Progress", &UIVolleronLevelFailView::Progress);
}

void UIVolleronLevelFailView::OnDefeat() {
    const int level = RunningBattle::LevelIndex();
    LevelIndex->SetText(fmt::format("Chap.{}", level));
    // A half goes to the even neighbour: a progress of 0.625 gives 62.5 and shows 62%, while 0.375
    // gives 37.5 and shows 38%.
    Progress->SetText(fmt::format("{}%", RoundToEven(Status().Progress() * 100.0)));
    // The report takes its level from the stored progress, not from the running battle's index
    // used for the text above.
    FailReport(Volleron::GameMode::Level).Send();
    ReportBattleVideo(kPlacement, ADInterface::IsRewardedVideoReady() ? "Ready" : "UNReady", level);
}

void UIVolleronLevelFailView::Restart() {
    Game().LevelReStart();
    // Without this redraw, the score and the bar could go on showing the lost battle's values.
    UIVolleron::Find()->UpdateView(false);
}

// The report waits for the payout because it carries the gold. A loss that is followed by a retry
// therefore sends no fail report from here.
void UIVolleronEndlessFailView::OnPaid(double gold) {
    LevelReport report = FailReport(Volleron::GameMode::Endless);
    report.coin = gold;
    report.Send();
}

// The restart passes through a fresh status, and whatever redrew the bar on the way saw wave 0: name the wave that is
// played again before its countdown shows.
void UIVolleronEndlessFailView::Restart() {
    Game().EndlessReStart();
    UIVolleron::Find()->UpdateView(false);
}

}  // namespace fendrake
