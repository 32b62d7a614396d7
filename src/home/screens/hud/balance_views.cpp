/*
 * Shows the player's balances and income, and settles rewards once their animation ends. For a
 * reward in its own currency, a balance view queues the collecting animation, whose completion
 * callback restarts the tween and confirms the rewards. Money and diamond views supply the balance
 * text and the events that redraw it or pay. The income views only redraw, at start and on the
 * events that affect them.
 */
#include "home/screens/hud/balance_views.h"

#include "app/time/task_queue_manager.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/text.h"
#include "home/screens/effects/collect_coins_animtor.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {

void BalanceView::Describe(Type<BalanceView>& type) {
    type.Extends<View>().Field("text", &BalanceView::text).Field("tween", &BalanceView::tween);
    type.Field("collectCoinsAnimtor", &BalanceView::collectCoinsAnimtor);
    type.Listen(RewardEvent::OnHandleReward, "OnConfirmReward", &BalanceView::OnConfirmReward);
}

void BalanceView::OnCreate() {
    View::OnCreate();
    if (collectCoinsAnimtor) {
        // Ties payment to the end of the animation. Without an animator nothing is hooked up, and
        // OnConfirmReward queues nothing either.
        collectCoinsAnimtor->OnComplete = {this, &BalanceView::PayRewards};
    }
    // Balance is pure virtual in the base class, so the constructor could not make this first
    // draw; by now the derived object is complete.
    OnValueUpdate();
}

void BalanceView::OnValueUpdate() {
    text->SetText(Balance());
}

void BalanceView::OnConfirmReward(const RewardData& reward) {
    // Every balance view hears of every reward, and the currency test keeps a diamond reward from
    // starting the money animation.
    if (reward.type == currency && collectCoinsAnimtor) {
        // Rewards to be shown at once go to a queue of their own, apart from the ordinary ones.
        const std::string_view queue = reward.IsShowNow ? "NowAnimtor" : "Animtor";
        TaskQueueManager::Instance().Enqueue(queue, {this, &BalanceView::PlayAnim}, !reward.IsShowNow, 0);
    }
}

void BalanceView::PlayAnim() {
    collectCoinsAnimtor->Owner().SetActive(true);
    AudioManager::PlayClip(jingle);
}

void BalanceView::PayRewards() {
    if (tween) {
        tween->Restart();
    }
    // Confirms by currency, not by a particular reward, so this one method serves both the
    // animation's end and the add events that the derived views listen to.
    RewardController::Ins().ConfirmRewards(currency);
}

void MoneyView::Describe(Type<MoneyView>& type) {
    type.Extends<BalanceView>().Listen(GameStateEvent::OnMoneyUpdate, "OnValueUpdate", &MoneyView::OnValueUpdate);
    type.Listen(GameStateEvent::OnAddMoney, "PayRewards", &MoneyView::PayRewards);
}

std::string MoneyView::Balance() const {
    return Extend::NumberToString(GetModel<StateModel>().CurrentMoney.Value());
}

void DiamondView::Describe(Type<DiamondView>& type) {
    type.Extends<BalanceView>().Listen(GameStateEvent::OnDiamondUpdate, "OnValueUpdate", &DiamondView::OnValueUpdate);
    type.Listen(GameStateEvent::OnAddDiamond, "PayRewards", &DiamondView::PayRewards);
}

std::string DiamondView::Balance() const {
    return GetModel<StateModel>().Diamond.ToString();
}

void EarningView::Describe(Type<EarningView>& type) {
    type.Extends<GameBehaviour>().Field("text", &EarningView::text);
    // Income is not polled, so a new source of income needs its event added to ListenToIncome or
    // this text goes stale.
    ListenToIncome(type, "UpdateView", &EarningView::UpdateView);
}

void EarningView::UpdateView() {
    text->SetTerm("multi_Coin_Sec",
                  {{"coins", Extend::NumberToString(GetModel<GameModel>().GetAutoProfitPreSecond())}});
}

void EarningsRateView::Describe(Type<EarningsRateView>& type) {
    type.Extends<GameBehaviour>().Field("text", &EarningsRateView::text);
    type.Listen(ShopEvent::OnShopLevelUp, "OnValueUpdate", &EarningsRateView::OnValueUpdate);
}

void EarningsRateView::OnValueUpdate() {
    // The stored rate is the bonus on top of the normal income, so a rate of 0.5 is passed on as
    // 1.5.
    text->SetText(Extend::RateToString(ShopController::Ins().CurrentInfo().EarningRate() + 1));
}

}  // namespace fendrake
