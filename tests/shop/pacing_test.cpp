#include "app/config/reward_tables.h"
#include "shop/rewards/signin_controller.h"
#include "shop/rewards/unlock_controller.h"
#include "shop/shop_test.h"
#include "shop/store/technology_model.h"

namespace fendrake {
namespace {

using namespace std::chrono_literals;

/// Plays the shop as a sensible person would, on the real rules and the shipped tables. Battles, missions, the wheel
/// and the online gift are left out: docs/economy.md compares this with a month that autoplay played.
class PacingTest : public ShopTest {
protected:
    static constexpr float kTick = 0.25f;

    void SetUp() override {
        ShopTest::SetUp();
        GameController::Ins().InitElement(1);
        GuideController::Ins().FinshGuide(GuideStep::MergeGuide);
        ShowHome();
    }

    /// Acts once a second.
    void Play(std::chrono::seconds length) {
        for (auto played = 0s; played < length; ++played) {
            for (float part = 0; part < 1; part += kTick) {
                runningEngine->Tick(kTick);
            }
            CollectNewLevels();
            Spend();
        }
    }

    /// Ten minutes each morning, noon and evening, until the last level. Returns the days it took.
    double VisitUntilTheEnd() {
        while (Game().MaxElementLevel < LastElementLevel() && Clock::Now() - start < std::chrono::days(60)) {
            for (const std::chrono::minutes absence : {4h + 50min, 5h + 50min, 12h + 50min}) {
                CollectOnArrival();
                Play(10min);
                PauseFor(absence);
            }
        }
        return MinutesTo(LastElementLevel()) / (24 * 60);
    }

    double MinutesTo(int level) const {
        return reached.contains(level) ? TotalSeconds(reached.at(level) - start) / 60 : INFINITY;
    }

    void Print(std::string_view unit, double minutesInUnit) const {
        for (const auto& [level, time] : reached) {
            fmt::print("{}:{:.1f} ", level, MinutesTo(level) / minutesInUnit);
        }
        fmt::print("(level:{})\n", unit);
    }

    bool watchesVideos = false;
    std::map<int, double> goldOnReaching;

private:
    /// What the window for a new snack hands out.
    void CollectNewLevels() {
        while (reached.rbegin()->first < Game().MaxElementLevel) {
            const ElemtValue& row = Game().GetElementByCfg(reached.rbegin()->first + 1);
            reached[row.id] = Clock::Now();
            goldOnReaching[row.id] = Gold();
            RewardController::Ins().AddReward(
                RewardData::Make(RewardSource::LevelUp, RewardType::TableSlot, row.PlaceReward));
        }
    }

    void CollectOnArrival() const {
        RewardController& rewards = RewardController::Ins();
        if (watchesVideos) {  // The offline window has no claim for nothing.
            rewards.GetOfflineReward(OffLineRewardType::FreeVideo);
        }
        GetModel<SigninModel>().SignidedCount = GetModel<SigninModel>().SignidedCount % SigninModel::kDays;
        SigninController::Ins().Signin(watchesVideos);
        if (watchesVideos) {
            rewards.BuyCharm(true);
        }
        rewards.ConfirmAllRewards();
    }

    static void Spend() {
        ShopController& shop = ShopController::Ins();
        if (shop.CanLevelUp()) {
            return shop.LevelUp();
        }
        for (const TechnologyType type : EnumValues<TechnologyType>()) {
            const auto next = TechnologyModel::GetTechnologyVo(type, GetModel<TechnologyModel>().LevelOf(type) + 1);
            if (next && next->BuffPrice <= Gold()) {
                return Dispatch(InputEvent::BuyTechnology, next);
            }
        }
        if (Game().FindEmptyTableSlot()) {
            shop.QuickBuy();
        } else if (!Game().FindCanMergeElement()) {
            Dispatch(InputEvent::DeleteElement,
                     std::ranges::min(Game().tableElements | std::views::values, {}, &Element::Level));
        }
    }

    DateTime start = Clock::Now();
    std::map<int, DateTime> reached{{1, start}};
};

TEST_F(PacingTest, TheFirstHourStartsBrisklyAndEndsNearLevelTwelve) {
    Play(1h);
    Print("minutes", 1);
    for (int level = 2; level <= 8; ++level) {
        EXPECT_LE(MinutesTo(level) - MinutesTo(level - 1), 3) << level;
    }
    EXPECT_NEAR(Game().MaxElementLevel, 12, 1);
    const int announced = UnLockController::Ins().GetInfo(UnlockType::ShopLevelUp).Value();
    EXPECT_GE(goldOnReaching[announced], GetRow<StoreLevelInfoCfg>(1)->Cost) << "the first growth is paid when taught";
}

TEST_F(PacingTest, WithVideosTheLastLevelTakesTwoToThreeWeeks) {
    watchesVideos = true;
    const double days = VisitUntilTheEnd();
    Print("days", 24 * 60);
    EXPECT_THAT(days, testing::AllOf(testing::Ge(14), testing::Le(21)));
}

// The month that autoplay plays takes three to four weeks: its visits lose minutes to battles, which pay little to a
// player who watches no video, and this shop alone runs a few days ahead of it.
TEST_F(PacingTest, WithoutVideosOrDiamondsItTakesAboutThreeWeeks) {
    const double days = VisitUntilTheEnd();
    Print("days", 24 * 60);
    EXPECT_THAT(days, testing::AllOf(testing::Ge(18), testing::Le(25)));
}

}  // namespace
}  // namespace fendrake
