/*
 * Shows a reward that comes due at intervals, up to a set number of claims, and pays it as it is
 * or multiplied after a video. Update redraws the window from RewardTime and RewardCount in
 * GameModel, so it keeps no timer of its own. Both ways of claiming go through Claim, which grants
 * the amount and then lets TimeRun set the next due time.
 */
#include "home/screens/rewards/reward_view.h"

#include "app/events/events.h"
#include "app/time/time_manager.h"
#include "app/time/time_util.h"
#include "engine/ui/text.h"
#include "home/screens/rewards/video_offer.h"
#include "shop/guide/guide_controller.h"
#include "shop/presentation/extend.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr double kSecondsOfIncome = 100;
constexpr int kVideoFactor = 5;

}  // namespace

void RewardView::Describe(engine::Type<RewardView>& type) {
    type.Extends<UIWindow>().Field("reward", &RewardView::reward).Field("time", &RewardView::time);
    type.Field("rewardcount", &RewardView::rewardcount).Field("button", &RewardView::button);
    type.Field("aDBtnState", &RewardView::aDBtnState).Action("OnClickGet", &RewardView::OnClickGet);
}

double RewardView::Amount() {
    // At 30 a second this is 3000, or 15000 after a video.
    return GetModel<GameModel>().GetAutoProfitPreSecond() * kSecondsOfIncome;
}

void RewardView::OnCreate() {
    UIWindow::OnCreate();
    OfferVideo(*aDBtnState, "OnLine", {this, &RewardView::OnClickFree}, {this, &RewardView::OnClickGet});
}

void RewardView::OnShow() {
    if (GuideController::Ins().CurrentGuide == GuideStep::OnLineGuide) {
        // Makes the wait zero, so the guide's player need not sit through it.
        GetModel<GameModel>().RewardTime = TimeManager::Now();
    }
    RewardController::Ins().ChickTime();
    Update();
}

void RewardView::Update() {
    const GameModel& game = GetModel<GameModel>();
    // Claim pays from this value, so a plain claim gives the amount last shown. A video multiplies
    // the one held when it ends.
    rewardcoins = Amount();
    reward->SetText("+ " + Extend::NumberToString(rewardcoins.Value()));
    rewardcount->SetText(fmt::format("{}/{}", game.RewardCount, kClaimsPerDay));

    const double wait = TotalSeconds(game.RewardTime - TimeManager::Now());
    const bool isAtLimit = game.RewardCount >= kClaimsPerDay;
    // The limit comes first: once it is reached, no reward is due, however long the wait has been
    // over.
    const bool isDue = !isAtLimit && wait <= 0;
    button->SetActive(isDue);
    aDBtnState->Owner().SetActive(isDue);
    time->Owner().SetActive(!isDue);
    if (isAtLimit) {
        time->SetText("Reached The Limit");
    } else if (!isDue) {
        time->SetText(TimeUtil::ToTimeString(static_cast<float>(wait)));
    }
}

void RewardView::OnClickFree() {
    WatchVideo(*aDBtnState, {this, [this] { Claim(kVideoFactor); }}, "Online");
}

void RewardView::Claim(int factor) {
    RewardController::Ins().AddReward(
        RewardData::Make(RewardSource::OffLineReward, RewardType::Glod, rewardcoins * factor));
    TimeRun();
}

void RewardView::TimeRun() {
    GameModel& game = GetModel<GameModel>();
    // Counted from the claim and not from the old due time, so a late claim does not make several
    // rewards due at once.
    game.RewardTime = TimeManager::Now() + kInterval;
    ++game.RewardCount;
    // Tested after the increment, so the 20th claim is the one that sends the event.
    if (game.RewardCount >= kClaimsPerDay) {
        Dispatch(GameEvent::OnlineClose);
    }
    // Hides the buttons at once, before the listeners below run.
    Update();
    Dispatch(GameEvent::OnLineRewardTimeAgain);
}

}  // namespace fendrake
