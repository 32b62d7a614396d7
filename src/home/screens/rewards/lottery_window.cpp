/*
 * Runs the spin that both wheels share, from the press of a button to the granted prize. A press
 * first checks the free spins or the diamonds, and a free spin then needs its video. StartDraw
 * picks the prize by weight before the wheel moves, so the animation only shows a result already
 * chosen. Payment is taken when the animation ends, and the prize is granted only if it succeeds.
 * While the wheel turns, isAnim turns further presses away.
 */
#include "home/screens/rewards/lottery_window.h"

#include <numeric>

#include "app/audio/audio_manager.h"
#include "app/events/task_event.h"
#include "app/time/time_manager.h"
#include "app/time/time_util.h"
#include "engine/animation/tweener.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/maths/rand_util.h"
#include "home/screens/rewards/video_offer.h"
#include "shop/announcements.h"
#include "shop/presentation/text_config.h"
#include "shop/purse/state_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

constexpr const char* kSpinsChanged = "LeftLotteryTimesChange";

bool TakeFreeSpin() {
    // A reference, so the decrement below changes the model itself. The event goes out after it
    // because the red point reads the count on receiving it.
    int& left = GetModel<RewardModel>().LeftLotteryTimes;
    if (left <= 0) {
        return false;
    }
    --left;
    Dispatch(kSpinsChanged);
    return true;
}

}  // namespace

// With weights 10, 30 and 60, a draw of 25 passes the first, leaving 15, and falls on the second,
// index 1. A prize of weight 0 is never picked by a draw of 0 or more.
std::optional<std::size_t> PrizeAt(std::span<const float> weights, float draw) {
    for (std::size_t prize = 0; prize < weights.size(); ++prize) {
        if (draw < weights[prize]) {
            return prize;
        }
        draw -= weights[prize];
    }
    return std::nullopt;
}

void LotteryWindow::Describe(engine::Type<LotteryWindow>& type) {
    using Self = LotteryWindow;
    type.Extends<UIWindow>().Field("lightEffect", &Self::lightEffect).Field("spin", &Self::spin);
    type.Field("drawBtn", &Self::drawBtn).Field("aDBtnState", &Self::aDBtnState);
    type.Field("timesText", &Self::timesText).Field("diamondText", &Self::diamondText);
    type.Field("NextDayText", &Self::NextDayText).Field("prizeText", &Self::prizeText);
    type.Field("turns", &Self::turns).Field("duration", &Self::duration).Field("ease", &Self::ease);
    type.Listen(RewardEvent::OnGetLottery, "UpdateView", &Self::UpdateView)
        .Listen("OnNewDay", "OnNewDay", &Self::OnNewDay);
}

void LotteryWindow::OnCreate() {
    UIWindow::OnCreate();
    OfferVideo(*aDBtnState, "Lottery", {this, [this] { DrawLottery(true); }});
    drawBtn->onClick += {this, [this] { DrawLottery(false); }};
}

void LotteryWindow::OnEnable() {
    UIWindow::OnEnable();
    prizeText->SetText({});
    // Sets the end of the countdown before Update first needs it, and fills the texts as well.
    OnNewDay();
}

void LotteryWindow::OnNewDay() {
    NextDay = TimeManager::Now().Date() + std::chrono::days(1);
    UpdateView();
}

void LotteryWindow::UpdateView() {
    timesText->SetText(fmt::format("{}/{}", GetModel<RewardModel>().LeftLotteryTimes, BasicCfg().SkipLimit));
    diamondText->SetText(fmt::to_string(BasicCfg().SkipPrice));
}

void LotteryWindow::Update() {
    // Held at 0 for the moments between midnight and the arrival of OnNewDay, which moves NextDay
    // on.
    const int left = std::max(0, Truncate(TotalSeconds(NextDay - TimeManager::Now())));
    // 3725 seconds left read as 01:02:05.
    NextDayText->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void LotteryWindow::DrawLottery(bool isFree) {
    // Without this, a press during a spin would start a second one on the same wheel.
    if (isAnim) {
        return;
    }
    if (isFree && GetModel<RewardModel>().LeftLotteryTimes <= 0) {
        TellPlayer(GameMessageType::NoEnoughDrawTimes);
    } else if (isFree) {
        // Unlike the other windows' buttons, the wheel's also reports a click that finds no video.
        if (aDBtnState->RefreshStatus() == ADBtnStateComponent::BtnState::NoAD) {
            OnClickNoAds(*aDBtnState);
        }
        // The video's callback starts the spin; the free spin itself is not used up until the
        // wheel stops.
        WatchVideo(*aDBtnState, {this, [this] { StartDraw(true); }});
    } else if (GetModel<StateModel>().Diamond < BasicCfg().SkipPrice) {
        TellPlayer(GameMessageType::NoEnoughDiamond);
    } else {
        StartDraw(false);
    }
}

void LotteryWindow::StartDraw(bool isFree) {
    const std::vector<Prize> prizes = Prizes();
    std::vector<float> weights;
    std::ranges::transform(prizes, std::back_inserter(weights), &Prize::weight);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const std::optional<std::size_t> drawn = PrizeAt(weights, Zanvo::RandUtil::RandFloat(0, total));
    // Happens when there are no prizes or the draw equals the total. Nothing is charged, and as
    // isAnim is not yet set, the buttons keep working.
    if (!drawn) {
        return;
    }
    // The whole turns lengthen the spin without changing where it ends: a stop at -90 with 6 turns
    // becomes -90 - 2160 = -2250.
    const float angle = StopAngle(static_cast<int>(*drawn)) - 360.0f * static_cast<float>(turns);
    Log::Info("{} at {}", prizes[*drawn].name, angle);

    SetTurning(true);
    prizeText->SetText({});
    AudioManager::PlayClip(AudioManager::Clip::抽奖);
    // The prize is captured by value because the local list is gone by the time the animation
    // ends.
    const auto finish = [this, prize = prizes[*drawn], isFree] {
        // Comes before the payment, so the wheel is free again even if that fails.
        SetTurning(false);
        DrawLottery(prize, isFree);
    };
    Animate::Rotate(*spin, angle, duration).SetEase(ease).OnComplete({this, finish});
}

void LotteryWindow::SetTurning(bool turning) {
    isAnim = turning;
    lightEffect->SetActive(turning);
}

void LotteryWindow::DrawLottery(const Prize& prize, bool isFree) {
    // The check before the spin took nothing, so the cost may no longer be covered here. In that
    // case the spin ends without a prize.
    if (!(isFree ? TakeFreeSpin() : StateController::Ins().SpendDiamonds(BasicCfg().SkipPrice, "Lottery"))) {
        return;
    }
    const auto reward = RewardData::Make(RewardSource::Lottery, prize.type, prize.amount);
    // A TimeMachine amount counts hours of offline earnings and is paid as gold: 2 at a speed of
    // 50 gives 100 times SecondsForOneHour. Converted first, so that the grant, the text and the
    // event all carry the gold.
    if (prize.type == RewardType::TimeMachine) {
        reward->type = RewardType::Glod;
        reward->value *= GetModel<GameModel>().GetOffLineEarningSpeed() * TimeUtil::SecondsForOneHour;
    }
    RewardController::Ins().AddReward(reward);
    TextConfig::Instance().SetRewardDes(*prizeText, *reward);
    Animate::Punch(prizeText->Owner(), Channel::Scale, Vec4(0.3f), 0.6f);
    // This also brings the window's own UpdateView, which shows the count after payment.
    Dispatch(RewardEvent::OnGetLottery, reward);
    OnPrizeGranted();
}

void LotteryRedPoint::Describe(Type<LotteryRedPoint>& type) {
    type.Extends<GameBehaviour>();
    type.Listen(kSpinsChanged, "UpdateView", &LotteryRedPoint::UpdateView)
        .Listen("OnNewDay", "UpdateView", &LotteryRedPoint::UpdateView);
}

void LotteryRedPoint::OnCreate() {
    GameBehaviour::OnCreate();
    // The events report only changes, so the first state has to be set here.
    UpdateView();
}

}  // namespace fendrake
