/*
 * Runs a link game from its start event to the payout. The board is dealt and playable at once,
 * while IsPlaying turns true only after the lead-in, when the customer comes in. A solved board, a
 * customer at the checkout or a call to Close ends the game; all three go through SetResult, which
 * takes the first result and ignores later ones. Hied then puts the window away, after a pause
 * unless the player closed it.
 */
#include "home/screens/linkgame/link_game_manager.h"

#include "app/audio/audio_manager.h"
#include "engine/routine/time.h"
#include "home/guide/guide_view.h"
#include "home/screens/customers/actor_factory.h"
#include "home/screens/customers/game_customer.h"
#include "home/screens/linkgame/link_game_controller.h"
#include "home/screens/widgets/slider_widgets.h"
#include "shop/announcements.h"
#include "shop/linkgame/link_rewards.h"
#include "shop/purse/state_controller.h"

namespace fendrake {
namespace {

constexpr float kLeadInSeconds = 3;
constexpr float kSecondsBetweenPayouts = 0.2f;
constexpr float kSecondsAfterWin = 2;
constexpr float kSecondsAfterLoss = 3;

}  // namespace

void LinkGameManager::Describe(Type<LinkGameManager>& type) {
    type.Extends<GameBehaviour>().Listen(GameEvent::OnLinkGameStart, "StartLinkGame", &LinkGameManager::StartLinkGame);
}

void LinkGameManager::OnCreate() {
    GameBehaviour::OnCreate();
    PerEngine<Ref<LinkGameManager>>() = this;
}

bool LinkGameManager::IsBoardLive() const {
    return controller && controller->isPlaying;
}

void LinkGameManager::StartLinkGame(int level) {
    if (IsBoardLive()) {
        return;
    }
    // The window is loaded once and then reused, so OnWin is set only here.
    if (!controller) {
        controller = Spawn<LinkGameController>(LoadAsset("Prefabs/Scene/LinkGame/LinkGame"), Owner());
        controller->OnWin = {this, &LinkGameManager::OnWin};
    }
    controller->InitBoard(level);
    controller->Owner().SetActive(true);
    controller->slider->value = 1;
    controller->StartPlay();
    StartRoutine(LetCustomerIn(level));
}

Routine LinkGameManager::LetCustomerIn(int level) {
    co_await RealSeconds{kLeadInSeconds};
    IsPlaying = true;
    leftTime = BasicCfg().LinkGameDuration;
    AudioManager::PlayClip(AudioManager::Clip::小游戏开始);
    customer = ActorFactory::Instance()->AddGameCustomer(level);
    customer->onCheckOut += {this, &LinkGameManager::OnGameCustomerCheckOut};
}

void LinkGameManager::Update() {
    // The bar stands still during the tutorial. With 60 seconds in all and 45 left, it shows 0.75.
    if (IsPlaying && IsBoardLive() && !GuideView::IsGuiding()) {
        leftTime -= Time::Delta();
        controller->slider->value = leftTime / BasicCfg().LinkGameDuration;
    }
}

void LinkGameManager::SetResult(bool isWin) {
    if (!IsPlaying) {
        return;
    }
    IsPlaying = false;
    // Unhooked before the result is given, so that a customer who has been served cannot still
    // cause a loss at the checkout.
    customer->onCheckOut -= {this, &LinkGameManager::OnGameCustomerCheckOut};
    // The member is emptied before the call, so code reached from it finds no current customer.
    std::exchange(customer, {})->SetResult(isWin);
    AudioManager::PlayClip(isWin ? AudioManager::Clip::小游戏胜利 : AudioManager::Clip::小游戏失败);
}

void LinkGameManager::ForceLose() {
    // IsPlaying drops here and the board's isPlaying in Lose; Hied hides nothing while either is
    // set.
    SetResult(false);
    if (IsBoardLive()) {
        controller->Lose();
    }
    Dispatch(GameEvent::OnLinkGameLose);
}

void LinkGameManager::OnGameCustomerCheckOut() {
    ForceLose();
    StartRoutine(HideAfter(kSecondsAfterLoss));
}

void LinkGameManager::Close() {
    if (IsPlaying) {
        ForceLose();
        Hied();
    }
}

void LinkGameManager::OnWin() {
    SetResult(true);
    Dispatch(GameEvent::OnLinkGameWin);
    Analytics().Event("MiniGame", {"State", "Finish"});
    LinkGame::GainEnergy();
    StartRoutine(PayOut(LinkGame::Payout()));
}

// The amount is paid in full each time, not shared out. Five times 100 pays 500 and takes five
// waits of 0.2 seconds, then 2 more seconds pass before the window is hidden.
Routine LinkGameManager::PayOut(double amount) {
    for (int paid = 0; paid < BasicCfg().LinkGameRewardTimes; ++paid) {
        StateController::Ins().AddMoney(amount);
        Dispatch(GameStateEvent::OnEarnMoney, amount);
        co_await RealSeconds{kSecondsBetweenPayouts};
    }
    co_await HideAfter(kSecondsAfterWin);
}

Routine LinkGameManager::HideAfter(float seconds) {
    co_await RealSeconds{seconds};
    Hied();
}

void LinkGameManager::Hied() {
    // The next game may have begun while the last one's result was showing.
    if (!IsPlaying && !IsBoardLive()) {
        controller->Owner().SetActive(false);
        Dispatch(GameEvent::OnLinkGameClose);
    }
}

}  // namespace fendrake
