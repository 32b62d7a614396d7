/*
 * Plays the shop's rewards, sign-in, guide steps and reminders through their controllers and
 * checks balances, table and models. A test sets up state, moves the clock or closes, pauses or
 * reloads the game through the fixture, then reads the result from the models. Payments and claims
 * are thus checked after a restart as well as in the running game. One test stands apart and
 * drives an awaiter with small coroutines.
 */
#include "battle/loadout/level_model.h"
#include "services/notify/local_notify.h"
#include "services/notify/local_notify_plugin.h"
#include "services/services.h"
#include "shop/guide/awaiter.h"
#include "shop/rewards/signin_controller.h"
#include "shop/shop_test.h"
#include "shop/skins/avatar_controller.h"

namespace fendrake {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using RewardsTest = ShopTest;

void Give(RewardType type, double value) {
    RewardController::Ins().AddReward(RewardData::Make(RewardSource::Lottery, type, value));
}

int& Spins() {
    return GetModel<RewardModel>().LeftLotteryTimes;
}

TEST_F(RewardsTest, GoldAndDiamondsWaitForTheirCounterOrTheNextStart) {
    SetGold(0);
    State().Diamond = 0;
    Give(RewardType::Glod, 12.9);
    Give(RewardType::Dimond, 5);
    // Neither amount counts until it is confirmed. Confirming gold alone pays 12 of the 12.9 and
    // leaves the 5 diamonds waiting.
    EXPECT_EQ(Gold() + Diamonds(), 0);
    RewardController::Ins().ConfirmRewards(RewardType::Glod);
    EXPECT_EQ(Gold() + Diamonds(), 12);
    SaveAndReload();
    // The first start pays the waiting diamonds, 12 + 5 = 17; the second shows that they are not
    // paid again.
    SaveAndReload();
    EXPECT_EQ(Gold() + Diamonds(), 17);
}

TEST_F(RewardsTest, OtherRewardsAreGrantedAtOnce) {
    Give(RewardType::Box, 2.5);
    Give(RewardType::Element, 4);
    // Asking for 99 slots is cut off at 15 in all, after which even one more is refused.
    Give(RewardType::TableSlot, 99);
    ExpectRefused([] { Give(RewardType::Element, LastElementLevel() + 1); });
    ExpectRefused([] { Give(RewardType::TableSlot, 1); });
    SaveAndReload();
    RunFrames(4);
    EXPECT_EQ(Table(), "1 1 1 4");
    EXPECT_EQ(Game().tableSlots().size(), 15u);
}

TEST_F(RewardsTest, OfflineIncomeNeedsTenMinutesAndIsCapped) {
    Place(1);
    const double hourly = 3600 * BasicCfg().OfflineRevenue * 1.2f;
    const double most = hourly * BasicCfg().OfflineMax;
    // One second short of ten minutes earns nothing, nor does a clock set back. Ten minutes earn a
    // sixth of an hour's income, and fifty years earn OfflineMax hours.
    const std::pair<TimeSpan, double> absences[] = {
        {599s, 0}, {-days(400), 0}, {10min, hourly / 6}, {days(365 * 50), most}};
    for (const auto& [absence, earned] : absences) {
        CloseFor(absence);
        EXPECT_NEAR(State().OffLineReward, earned, 0.1);
    }
    PauseFor(20min);
    EXPECT_NEAR(State().OffLineReward, hourly / 3, 1e-3) << "it replaces what was not claimed";
}

TEST_F(RewardsTest, TheOfflineClaimIsMultipliedAndPaidOnce) {
    State().OffLineReward = 100;
    State().Diamond = 4;
    ExpectRefused([] { RewardController::Ins().GetOfflineReward(OffLineRewardType::Diamond); },
                  {GameMessageType::NoEnoughDiamond});
    State().Diamond = 5;
    // The factor goes 1, 2, 3 in the order of the list, so the claims pay 100, 200 and 300.
    for (int factor = 1;
         const auto type : {OffLineRewardType::Normal, OffLineRewardType::FreeVideo, OffLineRewardType::Diamond}) {
        SetGold(0);
        State().OffLineReward = 100;
        RewardController::Ins().GetLinkGameReward(LinkGameRewardType::Normal, 0);
        RewardController::Ins().GetOfflineReward(type);
        RewardController::Ins().GetOfflineReward(type);
        RewardController::Ins().ConfirmAllRewards();
        EXPECT_EQ(Gold(), 100 * factor++);
    }
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(RewardsTest, OnlyALaterDateIsANewDay) {
    // Dates are compared, not hours passed: 23 hours 58 minutes within one date is no new day, one
    // minute over New Year's Eve is. A clock set back does not count, and February 2090 is later
    // than March 2026 though its month is smaller.
    const struct {
        DateTime left, back;
        bool isNewDay;
    } cases[] = {
        {{2026, 1, 5, 0, 1}, {2026, 1, 5, 23, 59}, false},
        {{2026, 12, 31, 23, 59}, {2027, 1, 1}, true},
        {{2027, 1, 2}, {2026, 12, 30}, false},
        {{2026, 3, 1}, {2090, 2, 1}, true},
    };
    for (const auto& [left, back, isNewDay] : cases) {
        clock->Set(left);
        Spins() = 0;
        CloseFor(back - left);
        EXPECT_EQ(Spins(), isNewDay ? BasicCfg().SkipLimit : 0) << back.ToString();
    }
}

TEST_F(RewardsTest, ADayBeginsOnceWhetherPlayedThroughOrResumed) {
    // Midnight passes while the game runs, so the day must begin without a restart.
    clock->Set({2026, 1, 5, 23, 59, 59});
    RunSeconds(2);
    EXPECT_EQ(GetModel<RewardModel>().DailyDiamondReward, BasicCfg().MemberReward);

    PauseFor(days(1));
    RewardController::Ins().GetDailyDiamondReward();
    RunFrames();
    ExpectRefused([] { RewardController::Ins().GetDailyDiamondReward(); });
}

TEST_F(RewardsTest, TicketsAreRefilledOnceADateEvenJustBeforeMidnight) {
    int& tickets = GetModel<LevelModel>().EndlessCount;
    clock->Set({2026, 1, 6, 23, 59});
    RewardController::Ins().ChickTime();
    tickets = 0;
    ExpectRefused([] { RewardController::Ins().ChickTime(); });
    // It is now 00:01 on the 7th, two minutes after the last refill; a new date is enough, however
    // short the wait.
    clock->Advance(2min);
    RewardController::Ins().ChickTime();
    EXPECT_EQ(tickets, LevelModel::kDailyEndlessTickets);
}

TEST_F(RewardsTest, AnHourMustBeStrictlyAhead) {
    clock->Set({2026, 1, 5, 12});
    EXPECT_EQ(RewardController::GetNextDateAtHour(12), DateTime(2026, 1, 6, 12));
    EXPECT_EQ(RewardController::GetNextDateAtHour(17), DateTime(2026, 1, 5, 17));
}

TEST_F(RewardsTest, SigningInPaysOnceADayAndAVideoDoublesOnlyAmounts) {
    // Day one pays 50 of type 1, day two the avatar 102. The video turns 50 into 100 but must
    // leave 102 alone, since that is the number of an avatar and not an amount.
    WriteAsset("Configs/SigninCfg.csv", "id,type,value\n1,1,50\n2,3,102\n");
    State().Diamond = 0;
    SaveAndReload();
    SigninController::Ins().Signin(true);
    ExpectRefused([] { SigninController::Ins().Signin(false); });
    CloseFor(days(1));
    SigninController::Ins().Signin(true);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_EQ(AvatarController::Ins().GetAvatardata(102)->state.Value(), AvatarData::State::Owned);

    GetModel<SigninModel>().SignidedCount = SigninModel::kDays;
    CloseFor(days(1));
    ExpectRefused([] { SigninController::Ins().Signin(false); });
}

TEST_F(RewardsTest, ExperienceRaisesThePlayersLevelWithItsRewards) {
    // The row for level 1 holds the experience that the step to level 2 takes, so 3 are left over.
    GameController::Ins().AddExp(GetRow<LevelValueCfg>(1)->exp + 3);
    GameController::Ins().SetRewards();
    RewardController::Ins().GiveLvUpDiamond();
    SaveAndReload();
    EXPECT_EQ(State().Level, 2);
    EXPECT_EQ(State().Exp, 3);
    EXPECT_EQ(Game().shelfes.size(), 1u);
    EXPECT_EQ(Diamonds(), BasicCfg().InitialDiamonds + GetRow<LevelValueCfg>(2)->DiamondsReward);
}

using GuideTest = ShopTest;

TEST_F(GuideTest, AnInterruptedStepStartsOverFromTheSaveBeforeIt) {
    Place(2);
    ASSERT_TRUE(GuideController::Ins().StartGuide(GuideStep::MergeGuide));
    // This snack comes after the step began and is gone after the reload, which goes back to the
    // game as the step found it.
    Place(3);
    SaveAndReload();
    EXPECT_EQ(Table(), "2");

    ASSERT_TRUE(GuideController::Ins().StartGuide(GuideStep::MergeGuide));
    GuideController::Ins().FinshGuide(GuideStep::MergeGuide);
    SaveAndReload();
    EXPECT_FALSE(GuideController::Ins().StartGuide(GuideStep::MergeGuide));
}

TEST_F(GuideTest, AnOlderSavesStepNamesAreTakenOver) {
    // The two names stand for steps 0 and 7; the 0 already listed is not added twice.
    GetModel<GuideModel>().finishedList = {0};
    GetModel<GuideModel>().finished = {"StartGuide", "MergeGuide"};
    SaveAndReload();
    EXPECT_THAT(GetModel<GuideModel>().finishedList, testing::ElementsAre(0, 7));
    EXPECT_THAT(GetModel<GuideModel>().finished, testing::IsEmpty());
}

// The coroutine frame keeps just the pointers, so both targets must outlive the wait.
Routine Fetch(Util::Awaiter<int>* awaiter, int* result) {
    *result = co_await *awaiter;
}

TEST_F(GuideTest, AnAwaiterRunsItsOneWaiterOnAtOnceAndHoldsUpNoLaterOne) {
    Util::Awaiter<int> awaiter;
    int replaced = 0;
    int waiting = 0;
    int late = 0;
    StartDetached(Fetch(&awaiter, &replaced));
    // The second waiter takes the first one's place; the first is resumed neither by Complete nor
    // by later frames.
    StartDetached(Fetch(&awaiter, &waiting));
    awaiter.Complete(7);
    EXPECT_EQ(std::tuple(replaced, waiting), std::tuple(0, 7));
    StartDetached(Fetch(&awaiter, &late));
    EXPECT_EQ(late, 7);
    RunFrames();
    EXPECT_EQ(replaced, 0);

    Util::Awaiter<> callbacks;
    std::string calls;
    callbacks.OnCompleted([&] { calls += "first "; });
    callbacks.OnCompleted([&] { calls += "second "; });
    callbacks.Complete();
    EXPECT_EQ(calls, "second ");
}

TEST_F(RewardsTest, PausingSchedulesRemindersAndResumingCancelsThem) {
    Place(3);
    ConnectServices();
    SceneObject::Create("Notify")->AddComponent<LocalNotify>();
    RunFrames();

    Dispatch(ApplicationEvent::OnAppPause, true);
    EXPECT_GE(LocalNotifyPlugin::Read().size(), 3u);
    for (const auto& [id, reminder] : LocalNotifyPlugin::Read()) {
        EXPECT_NE(reminder.content, "") << id;
        EXPECT_EQ(reminder.content.find("multi_"), std::string::npos) << "untranslated";
    }
    Dispatch(ApplicationEvent::OnAppPause, false);
    EXPECT_TRUE(LocalNotifyPlugin::Read().empty());
}

}  // namespace
}  // namespace fendrake
