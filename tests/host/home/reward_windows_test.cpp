/*
 * Plays the windows that pay the player, mostly by tapping their buttons: new snacks, upgrades,
 * offline income, queued rewards, the tip jar, the gift event and the lottery wheel. Helpers set
 * the purse and the progress and bring up a window; the tests then check the balance, the texts
 * and what is still visible. Later fixtures also listen for messages or prizes, and the wheel's
 * fixtures replace its prize table before the game starts. The rule for drawing a prize is tested
 * alone, without the game.
 */
#include "app/events/game_message_type.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "home/screens/rewards/lottery_window.h"
#include "home/screens/unlocks/feature_unlock.h"
#include "host/home/shop_window_test.h"
#include "shop/guide/guide_controller.h"
#include "shop/rewards/reward_controller.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

using testing::HasSubstr, testing::Not;

class RewardWindowsTest : public ShopWindowTest {
protected:
    /// Once the counters have been spared their animations.
    static std::int64_t Diamonds() {
        // Reading the balance settles the waiting rewards first and so changes the game. Tests
        // that must not disturb it read Purse() directly.
        RewardController::Ins().ConfirmAllRewards();
        return Purse().Diamond;
    }
    static double Gold() {
        RewardController::Ins().ConfirmAllRewards();
        // Narrows the sum to a double, which is exact for the small whole sums used here.
        return Purse().CurrentMoney.Value().get_d();
    }

    void OfferUpgrade() {
        SetProgress(9, 2);
        UIManager::Instance()->ShowView(WindowType::FreeUpgrade);
        // Sent after the window is shown, because the event tells it which snack the upgrade is
        // for.
        Dispatch(ShopEvent::OnCrit, Place(5));
    }
    void ComeBackTo(double earned) {
        // Emptied so that Gold() afterwards is the paid income alone.
        Purse().CurrentMoney = Money(0);
        Purse().OffLineReward = earned;
        Dispatch(GameStateEvent::OnOffLineReward);
        RunSeconds(1);
    }
};

TEST_F(RewardWindowsTest, EveryNewSnackIsPaidForEvenWhileTheWindowIsOpen) {
    SetProgress(2, 1);
    const std::int64_t before = Diamonds();
    Place(3);
    RunSeconds(1);
    EXPECT_EQ(Current(), WindowType::UnLockElement);
    EXPECT_THAT(TextOf("Rewards"), HasSubstr("table"));
    ExpectPresentable();

    // Level 4 arrives while the window for level 3 is still open. The window must move on and drop
    // the line about the table, yet the diamonds for both levels are owed at the end.
    Place(4);
    RunSeconds(1);
    EXPECT_EQ(TextOf("Level"), "Lv.4");
    EXPECT_THAT(TextOf("Rewards"), Not(HasSubstr("table")));
    ExpectPresentable();
    Click("Ok");
    EXPECT_EQ(Diamonds(), before + GetRow<ElemtValueCfg>(3)->DiamondReward + GetRow<ElemtValueCfg>(4)->DiamondReward);
}

TEST_F(RewardWindowsTest, AnUpgradeIsPaidOnceAndCannotBeInterrupted) {
    Purse().Diamond = 4;
    OfferUpgrade();
    // This Close must have no effect, since the next line taps a button of the same window.
    UIManager::CurrentWindow()->Close();
    RunSeconds(1);
    Click("Pay");
    EXPECT_EQ(Diamonds(), 4);
    ExpectPresentable();

    Purse().Diamond = 20;
    Click("Pay");
    UIManager::CurrentWindow()->Close();
    EXPECT_TRUE(Visible("Pay"));
    // A second tap during the paid upgrade must not charge again: 20 - 5 leaves 15, where two
    // payments would leave 10.
    Click("Pay");
    EXPECT_FALSE(UIManager::Instance()->IsOpen(UIManager::Instance()->GetView(WindowType::FreeUpgrade)));
    EXPECT_EQ(Diamonds(), 15);
    RunSeconds(2);
    EXPECT_EQ(GetModel<GameModel>().tableSlots()[0]->element()->Level(), 7);
}

TEST_F(RewardWindowsTest, OfflineIncomeIsTripledForDiamondsOrKept) {
    Purse().Diamond = 4;
    ComeBackTo(150);
    EXPECT_EQ(TextOf("Sum"), "150");
    ExpectPresentable();
    Click("Pay");
    // The refused payment leaves the income waiting in full.
    EXPECT_EQ(Purse().OffLineReward, 150);

    Purse().Diamond = 5;
    ComeBackTo(150);
    Click("Pay");
    EXPECT_EQ(Gold(), 450);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(RewardWindowsTest, OfflineIncomeIsDoubledForAVideo) {
    ComeBackTo(150);
    Click("Watch");
    WatchVideo();
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(Purse().OffLineReward, 0);
}

TEST_F(RewardWindowsTest, ConfirmedRewardsComeOneAtATimeAndEachCanBeDoubled) {
    Purse().Diamond = 0;
    // The first 5 diamonds are doubled to 10, the table slot adds none, and closing the last
    // window still pays its plain 5, which makes 15.
    for (const RewardType type : {RewardType::Dimond, RewardType::TableSlot, RewardType::Dimond}) {
        Dispatch(RewardEvent::OnAddReward, RewardData::Make(RewardSource::Lottery, type, 5));
    }
    RunSeconds(1);
    ExpectPresentable();
    Click("Double");
    WatchVideo();
    ExpectPresentable();
    Click("Take");
    EXPECT_EQ(Diamonds(), 10);
    // A video has just been used, so another may or may not be ready; either button will do.
    EXPECT_TRUE(Visible("Double") || Visible("NoVideo"));
    Click("Close");
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_FALSE(Visible("Take"));
}

TEST_F(RewardWindowsTest, ThePlayersLevelIsShownWithinItsStretch) {
    Purse().Level = 9;
    Open(WindowType::LevelUp);
    // Level 9 lies in the stretch from 8 to 10, so the slider stands at (9 - 8) / (10 - 8) = 0.5.
    EXPECT_EQ(TextOf("Progress"), "8 9 10");
    EXPECT_FLOAT_EQ(Visible("Progress")->GetComponent<ui::Slider>()->Value(), 0.5f);
    ExpectPresentable();
}

TEST_F(RewardWindowsTest, AFeaturesButtonWakesAfterItsAnnouncement) {
    const Ref<ui::Button> button = Visible("ShopLevel")->GetComponent<ui::Button>();
    EXPECT_FALSE(button->interactable);
    SetProgress(UnLockController::Ins().GetInfo(UnlockType::ShopLevelUp).Value(), 1);
    UnLockController::Ins().CheckUnlcok();
    RunSeconds(1);
    EXPECT_FALSE(button->interactable);
    ExpectPresentable();
    RunSeconds(4);
    Click("ShopLevel");
    EXPECT_EQ(Current(), WindowType::ShopLevelUp);
}

TEST_F(RewardWindowsTest, TheTipJarsLessonOffersTheTipAtOnceUnlessTheDayHasTurnedSince) {
    GameModel& game = GetModel<GameModel>();
    GuideController::Ins().CurrentGuide = GuideStep::OnLineGuide;
    struct Case {
        int daysSinceReset;
        bool due;
    };
    // A new day's reset comes last, and sets the first tip of the day two minutes off.
    for (const auto [daysSinceReset, due] : {Case{0, true}, Case{1, false}}) {
        // The tip is still a minute away, so only the lesson can make it due now. With a reset
        // from yesterday, the count of 7 goes back to 0 and no tip is offered.
        game.RewardTime = Clock::Now() + std::chrono::minutes(1);
        game.DateTime = Clock::Now() - std::chrono::hours(24 * daysSinceReset);
        game.RewardCount = 7;
        Open(WindowType::Reward);
        EXPECT_EQ(static_cast<bool>(Visible("Take")), due) << daysSinceReset;
        EXPECT_EQ(game.RewardCount, due ? 7 : 0) << daysSinceReset;
        UIManager::CurrentWindow()->Close();
        RunSeconds(1);
    }
}

TEST_F(RewardWindowsTest, TheGiftEventTellsEachOfItsOffersInItsOwnWords) {
    std::set<std::string> told;
    // The offer varies from one opening to the next, so the window is opened until all four texts
    // have been seen, 40 times at most.
    for (int opened = 0; opened < 40 && told.size() < 4; ++opened) {
        Open(WindowType::BoxEvent);
        told.insert(TextOf("Offer"));
        UIManager::CurrentWindow()->Close();
        RunSeconds(1);
    }
    EXPECT_THAT(told, testing::UnorderedElementsAre("Four gift boxes full of snacks!", "Six gift boxes full of snacks!",
                                                    "A Gold Rush! Your snacks earn far more for a while.",
                                                    "Rush Hour! The whole shop works faster."));
}

/// Messages to the player, as they come.
class MessagesTest : public RewardWindowsTest {
public:
    void OnMessage(GameMessageType message) { messages.push_back(message); }

protected:
    void SetUp() override {
        RewardWindowsTest::SetUp();
        // Added after the game has started, so messages from the start are not recorded.
        EventManager::Instance().AddListener(GameEvent::GameMessage, *this, &MessagesTest::OnMessage);
    }

    std::vector<GameMessageType> messages;
};

TEST_F(MessagesTest, ATripRefusedForWantOfDiamondsStartsTheMessageAgain) {
    Purse().Diamond = 0;
    Open(WindowType::Boosts);
    Click("Shortest/Pay");
    EXPECT_THAT(messages, testing::ElementsAre(GameMessageType::NoEnoughDiamond, GameMessageType::NoEnoughDiamond));
    EXPECT_EQ(Purse().Diamond, 0);
}

TEST(WheelDraw, APrizeTakesTheDrawsBelowItsWeightAndTheWholeTotalWinsNone) {
    const std::vector<float> weights{70, 20, 10};
    // The weights add up to the bounds 70, 90 and 100, and each bound belongs to the next prize:
    // 69.5 wins the first, 70 the second, 90 the third. A draw of 100 lies past them all.
    for (const auto& [draw, prize] : std::vector<std::pair<float, std::optional<std::size_t>>>{
             {0, 0}, {69.5f, 0}, {70, 1}, {85, 1}, {90, 2}, {99.5f, 2}, {100, std::nullopt}}) {
        EXPECT_EQ(PrizeAt(weights, draw), prize) << draw;
    }
}

/// A wheel that always stops on two hours of the shop's offline income, with a snack on the table to earn it.
class WheelTest : public RewardWindowsTest {
protected:
    virtual std::string_view Prizes() const { return "id,type,value,probability,des\n1,4,2,1,Two hours\n"; }

    void SetUp() override {
        // Written before the base starts the game, so that the game loads this table and not its
        // own.
        WriteAsset("Configs/LotteryCfg.csv", Prizes());
        RewardWindowsTest::SetUp();
        EventManager::Instance().AddListener(RewardEvent::OnGetLottery, *this, &WheelTest::OnPrize);
        Place(3);
        // Enough for exactly one paid turn.
        Purse().Diamond = BasicCfg().SkipPrice;
        Open(WindowType::Lottery);
    }

    std::vector<std::pair<RewardType, double>> prizes;

private:
    void OnPrize(const RewardData& prize) { prizes.emplace_back(prize.type, prize.value); }
};

TEST_F(WheelTest, HoursWonAreThatManyHoursOfOfflineIncomeInGoldWhenTheTurnEnds) {
    Click("Pay");
    EXPECT_TRUE(prizes.empty());
    // The price is not taken when the turn starts, only by its end.
    EXPECT_EQ(Purse().Diamond, BasicCfg().SkipPrice);

    RunSeconds(6);
    const double perSecond = GetModel<GameModel>().GetOffLineEarningSpeed();
    ASSERT_GT(perSecond, 0);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].first, RewardType::Glod);
    // The prize's value of 2 counts hours: at 5 gold a second it would pay 5 * 2 * 3600 = 36000.
    EXPECT_DOUBLE_EQ(prizes[0].second, perSecond * 2 * 3600);
    EXPECT_EQ(Purse().Diamond, 0);
}

TEST_F(WheelTest, DiamondsSpentDuringAPaidTurnWinNothing) {
    Click("Pay");
    // The purse is emptied after the turn was accepted, so the price can no longer be met when it
    // falls due.
    Purse().Diamond = 0;
    RunSeconds(6);
    EXPECT_TRUE(prizes.empty());
    EXPECT_EQ(Purse().Diamond, 0);
}

/// A wheel whose only prize has no weight, so that every draw is the whole total.
class WeightlessWheelTest : public WheelTest {
    // The total is 0, and even a draw of 0 is not below it, so no prize is found.
    std::string_view Prizes() const override { return "id,type,value,probability,des\n1,4,2,0,Two hours\n"; }
};

TEST_F(WeightlessWheelTest, ADrawOfTheWholeTotalNeitherTurnsNorCharges) {
    Click("Pay");
    RunSeconds(6);
    EXPECT_TRUE(prizes.empty());
    EXPECT_EQ(Purse().Diamond, BasicCfg().SkipPrice);
    Click("Pay");
    RunSeconds(6);
    EXPECT_TRUE(prizes.empty());
}

}  // namespace
}  // namespace fendrake
