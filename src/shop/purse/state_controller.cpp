/*
 * Changes the purse and reports what happens to it. Init fills a new player's purse and then
 * subscribes to the model's values, so later changes go out as events wherever they are made.
 * Spending checks the balance before it touches it. Leaving the game stores the time, and starting
 * or resuming turns the time since then into an offline reward.
 */
#include "shop/purse/state_controller.h"

#include "app/time/time_manager.h"
#include "app/time/time_util.h"
#include "engine/core/log.h"
#include "shop/announcements.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

// In seconds, so ten minutes: an absence of 599 seconds earns nothing, one of 600 is paid in full
// from its first second.
constexpr double kShortestAbsence = 600;
constexpr float kOfflineBonus = 1.2f;

}  // namespace

void StateController::Describe(Type<StateController>& type) {
    type.Extends<IController>();
    type.Listen(ApplicationEvent::OnAppPause, "OnApplicationPause", &StateController::OnApplicationPause);
    type.Listen(ApplicationEvent::OnAppQuit, "OnApplicationQuit", &StateController::OnApplicationQuit);
}

void StateController::Init() {
    if (!GetModel<StateModel>().isLoadData) {
        FillFreshPurse();
    }
    // Subscribed only after the purse is filled, so the starting amounts do not go out through
    // these handlers as if they were changes.
    AnnounceChanges();
}

void StateController::FillFreshPurse() {
    StateModel& state = GetModel<StateModel>();
    Log::Info("ABID--->{}", state.ABID);
    state.CurrentMoney = Money(BasicCfg().InitialGold);
    state.Diamond = BasicCfg().InitialDiamonds;
    state.BoxTimer = static_cast<float>(BasicCfg().GetBoxSpacng);
    GameController::Ins().InitElement(1);
}

void StateController::AnnounceChanges() {
    StateModel& state = GetModel<StateModel>();
    const auto onDiamonds = [](std::int64_t old, std::int64_t now) {
        Dispatch(GameStateEvent::OnDiamondUpdate, old, now);
    };
    const auto onExp = [](double old, double now) { Dispatch(GameStateEvent::OnExpUpdate, old, now); };
    const auto onLevel = [](int /*old*/, int now) {
        // The unlock check runs before the event, so listeners to the new level are called after
        // it.
        UnLockController::Ins().CheckUnlcok();
        Dispatch(GameStateEvent::OnLevelUpdate, now);
    };
    state.Diamond.OnValueChange += {this, onDiamonds};
    state.Exp.OnValueChange += {this, onExp};
    state.CurrentMoney.OnUpdate += {this, [] { Dispatch(GameStateEvent::OnMoneyUpdate); }};
    state.Level.OnValueChange += {this, onLevel};
}

// TotleMoney grows with each amount added, and MinusMoney leaves it alone, so it does not fall
// when the player spends.
void StateController::AddMoney(double amount) {
    if (std::isfinite(amount)) {
        StateModel& state = GetModel<StateModel>();
        const Money whole = ToMoney(amount);
        state.CurrentMoney = Money(state.CurrentMoney.Value() + whole);
        state.TotleMoney = Money(state.TotleMoney.Value() + whole);
    }
}

bool StateController::MinusMoney(double amount) {
    TriggerValue<Money>& purse = GetModel<StateModel>().CurrentMoney;
    // Finiteness is tested first, so an infinite or NaN price never reaches ToMoney. The
    // comparison uses the whole part: a purse of 10 can meet a price of 10.9 and is left with 0.
    if (!std::isfinite(amount) || purse.Value() < ToMoney(amount)) {
        TellPlayer(GameMessageType::NoEnoughMoney);
        return false;
    }
    purse = Money(purse.Value() - ToMoney(amount));
    return true;
}

bool StateController::MinusDiamond(std::int64_t amount) {
    TriggerValue<std::int64_t>& diamonds = GetModel<StateModel>().Diamond;
    // A balance equal to the price is enough, and leaves 0.
    if (diamonds < amount) {
        TellPlayer(GameMessageType::NoEnoughDiamond);
        return false;
    }
    diamonds = diamonds - amount;
    return true;
}

bool StateController::SpendDiamonds(std::int64_t amount, std::string_view purpose) {
    const bool isPaid = MinusDiamond(amount);
    // The event is sent only after the diamonds are taken, so a refused purchase is not counted.
    if (isPaid) {
        Analytics().Event("DiamondUsed", {"Type", purpose, "Count", amount});
    }
    return isPaid;
}

void StateController::CheckOffLineReward() {
    StateModel& state = GetModel<StateModel>();
    const double away = TotalSeconds(TimeManager::Now() - state.LastLeaveTime);
    if (away >= kShortestAbsence) {
        // The paid time is capped at OfflineMax hours. With a cap of 2, an absence of 3 hours pays
        // 7200 seconds, and at a speed of 10 the reward is 7200 * 10 * 1.2 = 86400.
        const double paidSeconds = std::min<double>(away, BasicCfg().OfflineMax * TimeUtil::SecondsForOneHour);
        state.OffLineReward = paidSeconds * GetModel<GameModel>().GetOffLineEarningSpeed() * kOfflineBonus;
        // Sent after the reward is stored, so listeners can read it from the model. A shorter
        // absence sends nothing and leaves an earlier reward in place.
        Dispatch(GameStateEvent::OnOffLineReward);
    }
}

void StateController::SetOfflineState() {
    // The next check measures the absence from this moment, so it has to be set on each way out,
    // on pause as well as on quit.
    GetModel<StateModel>().LastLeaveTime = TimeManager::Now();
}

}  // namespace fendrake
