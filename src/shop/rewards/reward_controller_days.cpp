/*
 * Follows the clock for the reward controller: it starts new days and schedules reminders. While
 * the game runs, Update compares the previous tick with the present; at start and after a pause,
 * CatchUpWithClock compares the saved leave time instead. A new day refills counts and clears
 * flags in several models before telling listeners. Pausing replaces the scheduled notifications
 * with fresh ones, worked out from the current time and state.
 */
#include "app/events/events.h"
#include "app/time/time_manager.h"
#include "app/time/time_util.h"
#include "battle/loadout/level_model.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "services/notify/local_notify.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"
#include "shop/rewards/reward_controller.h"
#include "shop/rewards/signin_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr std::chrono::minutes kFirstOnlineReward(2);
constexpr float kOfflineReminderHours[] = {12, 17, 20};
constexpr float kSigninReminderHour = 22;
constexpr float kSpinReminderHour = 15;

TimeSpan Hours(float hours) {
    // Fractions of an hour count: 1.5 becomes 5400 seconds.
    return FromSeconds(double{hours} * TimeUtil::SecondsForOneHour);
}

double SecondsUntilHour(float hour) {
    return TotalSeconds(RewardController::GetNextDateAtHour(hour) - TimeManager::Now());
}

bool IsPastHour(float hour) {
    return TimeManager::Now().TimeOfDay() > Hours(hour);
}

/// `detail` takes the place of each "@" in the term's text.
void RemindAt(float hour, std::string_view term, std::string_view detail = {}) {
    // With the detail "3", a text such as "Spin @ times" becomes "Spin 3 times"; without a detail
    // each "@" simply disappears.
    const std::string text = Localization::Translate(term);
    // The notification is registered with a delay in whole seconds, not a time of day: at 14:00, a
    // reminder for 15 gets 3600.
    LocalNotify::RegisterScheduleNotification(Truncate(SecondsUntilHour(hour)),
                                              fmt::to_string(fmt::join(Split(text, '@'), detail)),
                                              Localization::Translate("multi_push_title"), "Ting Ting!!!");
}

}  // namespace

void RewardController::Describe(Type<RewardController>& type) {
    type.Extends<IController>().Listen(ApplicationEvent::OnAppPause, "OnApplicationPause",
                                       &RewardController::OnApplicationPause);
}

void RewardController::Init() {
    timer = TimeManager::Now();
    // A new game needs its spins from here: LastLeaveTime starts at DateTime::Max(), so CheckTime
    // sees no new day at its first start. A loaded model keeps the number from its save.
    if (RewardModel& rewards = GetModel<RewardModel>(); !rewards.isLoadData) {
        rewards.LeftLotteryTimes = BasicCfg().SkipLimit;
    }
}

void RewardController::Update(float /*deltaTime*/) {
    // Stores the present and passes on the previous tick's moment, so midnight is noticed while
    // the game is running.
    CheckTime(std::exchange(timer, TimeManager::Now()));
}

void RewardController::CatchUpWithClock() {
    // Moved forward along with the check below. Otherwise the next Update would compare with a
    // moment from before the pause and start the same day a second time.
    timer = TimeManager::Now();
    CheckTime(GetModel<StateModel>().LastLeaveTime);
    ChickTime();
}

void RewardController::CheckTime(DateTime lastTime) {
    // Compares dates, not elapsed time: from 23:59 to 00:01 is a new day. An absence of several
    // days counts as one, and a clock set back starts none.
    if (TimeManager::Now().Date() <= lastTime.Date()) {
        return;
    }
    RewardModel& rewards = GetModel<RewardModel>();
    rewards.LeftLotteryTimes = BasicCfg().SkipLimit;
    // Replaces yesterday's diamonds if they were not claimed; they do not add up. It is set before
    // the event, so listeners read the new amount.
    rewards.DailyDiamondReward = BasicCfg().MemberReward;
    Dispatch(RewardEvent::OnVipDailyReward);
    GetModel<SigninModel>().IsSignined = false;
    GetModel<StateModel>().IsMarkShowed = false;
    GetModel<LevelModel>().NewEndlessCount = 0;
    Dispatch(SigninEvent::OnSign);
    Dispatch("OnNewDay");
    Log::Info("New Day!");
}

void RewardController::ChickTime() {
    GameModel& game = GetModel<GameModel>();
    const DateTime now = TimeManager::Now();
    // Unlike CheckTime, a date earlier than the stored one also starts over, as does a game with
    // no stored date.
    if (!game.DateTime || game.DateTime->Date() != now.Date()) {
        game.DateTime = now;
        game.RewardCount = 0;
        game.RewardTime = now + kFirstOnlineReward;
        GetModel<LevelModel>().EndlessCount = LevelModel::kDailyEndlessTickets;
    }
}

void RewardController::OnApplicationPause(bool isPause) {
    // Done on pausing and on returning alike: reminders registered earlier must neither pile up
    // with the new ones nor appear during play.
    LocalNotify::ClearAllNotifications();
    LocalNotify::CancelAllNotifications();
    if (isPause) {
        RegisterReminders();
    } else {
        CatchUpWithClock();
    }
}

void RewardController::RegisterReminders() const {
    for (const float hour : kOfflineReminderHours) {
        RegisterOffLineRewardNotification(hour);
    }
    // Once its hour has passed a reminder is for tomorrow, when there will be something to collect again.
    if (GetModel<SigninModel>().NeedSignin() || IsPastHour(kSigninReminderHour)) {
        RemindAt(kSigninReminderHour, "multi_push_dailyRewards");
    }
    if (const int spins = GetModel<RewardModel>().LeftLotteryTimes; spins > 0 || IsPastHour(kSpinReminderHour)) {
        RemindAt(kSpinReminderHour, "multi_push_spin", fmt::to_string(spins));
    }
    LocalNotify::SetScheduleNotification();
}

void RewardController::RegisterOffLineRewardNotification(float hours) const {
    // The amount is what will have built up by that hour: two hours ahead at 10 a second gives
    // 72000. With no income there is no reminder.
    if (const double amount = SecondsUntilHour(hours) * GetModel<GameModel>().GetOffLineEarningSpeed(); amount > 0) {
        RemindAt(hours, "multi_push_offline", Extend::NumberToString(amount));
    }
}

DateTime RewardController::GetNextDateAtHour(float hours) {
    const DateTime now = TimeManager::Now();
    const DateTime today = now.Date() + Hours(hours);
    // At 13:00, hour 12 means tomorrow and hour 17 today. Exactly on the hour it is tomorrow, so
    // the result lies strictly in the future.
    return today > now ? today : today + std::chrono::days(1);
}

}  // namespace fendrake
