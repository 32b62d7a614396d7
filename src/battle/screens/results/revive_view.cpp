/*
 * Gives the player a few seconds to take a revive after a defeat. OnShow picks the button to offer
 * from the state of the video button and starts the countdown in RunOut. A press leads to Revive,
 * by way of a video, a payment or nothing at all for a beginner; a countdown that runs out, or the
 * announced close of a video, leads to GiveUp. Both ends close the window first and then hand
 * control on, to the game mode or to a fail window.
 */
#include "battle/screens/results/revive_view.h"

#include "app/audio/audio_manager.h"
#include "app/windows/ui_manager.h"
#include "battle/screens/battle_reports.h"
#include "battle/screens/running_battle.h"
#include "engine/core/numbers.h"
#include "engine/routine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/ad_buttons.h"
#include "services/ads/ad_interface.h"
#include "shop/purse/state_controller.h"

namespace fendrake {
namespace {

using namespace RunningBattle;
using BtnState = ADBtnStateComponent::BtnState;

constexpr std::string_view kPlacement = "Continue";
constexpr int kLastBeginnersLevel = 2;

// In the challenge, waves 1 and 2 of chapter 1 count and wave 3 does not; elsewhere the level
// index alone decides.
bool IsBeginner() {
    if (IsChallenge()) {
        return Volleron::ChallengeChapter().ChapterID == 1 && Status().EndlessWave <= kLastBeginnersLevel;
    }
    return LevelIndex() <= kLastBeginnersLevel;
}

/// A video may have changed them.
void RestoreVolumes() {
    const StateModel& state = GetModel<StateModel>();
    AudioManager::Instance()->SetBgmVolume(state.bgmState ? 1 : 0);
    AudioManager::Instance()->SetClipVolume(state.clipState ? 1 : 0);
}

}  // namespace

void UIVolleronRestartView::Describe(engine::Type<UIVolleronRestartView>& type) {
    using Self = UIVolleronRestartView;
    type.Extends<UIWindow>().Field("aDBtnState", &Self::aDBtnState).Field("DiamoundBtn", &Self::DiamoundBtn);
    type.Field("price", &Self::price)
        .Field("DiamoundNum", &Self::DiamoundNum)
        .Action("PayDiamonds", &Self::PayDiamonds);
    type.Field("CountDown", &Self::CountDown).Field("CountDownText", &Self::CountDownText);
    type.Field("offerSeconds", &Self::offerSeconds);
    // A video that pays has closed this window by the time its own close is announced.
    type.Listen(ADInterface::Event::OnRewardClose, "GiveUp", &Self::GiveUp);
}

void UIVolleronRestartView::Init() {
    UIWindow::Init();
    // Written once, here: a later change of DiamoundNum would change what PayDiamonds charges, but
    // not this label.
    price->SetText(std::to_string(DiamoundNum));
    aDBtnState->onClickBtn = {this, &UIVolleronRestartView::OnClickVideo};
}

void UIVolleronRestartView::OnShow() {
    if (!IsOpen()) {
        return;
    }
    // The offer itself uses up a revive, so a player who gives up has spent it too.
    --Status().ReviveCount;
    aDBtnState->IsGuide = false;
    const BtnState state = aDBtnState->RefreshStatus();
    if (state != BtnState::Guide) {
        ReportBattleVideo(kPlacement, state == BtnState::Ready ? "Ready" : "UNReady", VideoLevelNote());
    }
    // The free revive needs a ready video as well as a beginner. With no video to be had, a
    // beginner gets the diamond button like anyone else.
    aDBtnState->IsGuide = state == BtnState::Ready && IsBeginner();
    aDBtnState->Owner().SetActive(state != BtnState::NoAD);
    DiamoundBtn->SetActive(state == BtnState::NoAD);
    StartRoutine(RunOut());
}

Routine UIVolleronRestartView::RunOut() {
    // With 5 seconds on offer and 4.2 left, the image is filled to 0.84 and the text reads 5. An
    // offer of 0 seconds skips the loop and gives up at once.
    for (float left = offerSeconds; left > 0; left -= Time::Delta()) {
        CountDown->fillAmount = left / offerSeconds;
        CountDownText->SetText(std::to_string(CeilToInt(left)));
        // The first wait passes one frame; the second holds the countdown while a video is
        // showing, as `left` shrinks only after it.
        co_await NextFrame{};
        // A video ends the offer one way or the other, unless it fails to show.
        co_await Until([] { return !ADInterface::IsRewardedVideoShowing(); });
    }
    GiveUp();
}

// Without a video the press is only counted; a beginner's revive is free.
void UIVolleronRestartView::OnClickVideo(BtnState state) {
    if (state == BtnState::Guide) {
        Revive();
        return;
    }
    if (state == BtnState::NoAD) {
        ReportBattleVideo(kPlacement, "UNClick", VideoLevelNote());
        return;
    }
    // The status is read anew, as it may have changed since the button was drawn. It decides
    // whether the click is counted; the video is asked for either way.
    if (aDBtnState->RefreshStatus() == BtnState::Ready) {
        ReportBattleVideo(kPlacement, "Click", VideoLevelNote());
    }
    ADInterface::ShowRewardedVideo(kPlacement, {this, &UIVolleronRestartView::Revive}, "null", VideoLevelNote());
}

void UIVolleronRestartView::PayDiamonds() {
    // When the payment is refused, the window stays open and the countdown goes on.
    if (StateController::Ins().SpendDiamonds(DiamoundNum, kPlacement)) {
        Revive();
    }
}

void UIVolleronRestartView::Revive() {
    RestoreVolumes();
    Close();
    Game().GameRevive();
}

void UIVolleronRestartView::GiveUp() {
    const bool isLevel = Game().Mode == Volleron::GameMode::Level;
    Close();
    UIManager::Instance()->ShowView(isLevel ? WindowType::UIVolleronLevelFail : WindowType::UIVolleronEndlessFail);
}

}  // namespace fendrake
