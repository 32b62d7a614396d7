/*
 * Checks when the tutorial guide saves the game and how it records finished steps. Gold serves as
 * the marker: a test changes it around StartGuide, reloads, and sees from the amount which moment
 * was saved.
 */
#include "shop/shop_test.h"

namespace fendrake {
namespace {

using GuideRecord = ShopTest;

GuideController& Guide() {
    return GuideController::Ins();
}

TEST_F(GuideRecord, ALaterStepSavesAsItStartsAndNothingIsSavedWhileOneRuns) {
    const double fresh = Gold();
    SetGold(fresh + 5);
    EXPECT_TRUE(Guide().StartGuide(GuideStep::StartGuide));
    SetGold(fresh + 10);
    SaveAndReload();
    EXPECT_EQ(Gold(), fresh) << "the opening step takes no save, and none is taken while it runs";

    SetGold(fresh + 10);
    // Starting this step saves fresh + 10 before the guide is marked as running. The later fresh +
    // 20 falls within the step, so SaveAndReload writes nothing and the reload brings back fresh +
    // 10.
    EXPECT_TRUE(Guide().StartGuide(GuideStep::MergeGuide));
    EXPECT_TRUE(Guide().IsGuiding);
    SetGold(fresh + 20);
    SaveAndReload();
    EXPECT_EQ(Gold(), fresh + 10);
    EXPECT_FALSE(Guide().IsFinished(GuideStep::MergeGuide)) << "a step cut short runs again";
}

TEST_F(GuideRecord, AFinishedStepIsRecordedOnceAndNeverStartsAgain) {
    Guide().StartGuide(GuideStep::MergeGuide);
    Guide().SetCurrentIndex(3);
    EXPECT_EQ(Guide().CurrentIndex, 3);
    Guide().FinshGuide(GuideStep::MergeGuide);
    Guide().FinshGuide(GuideStep::MergeGuide);
    // 7 is the number of MergeGuide; finishing it twice must not list it twice.
    EXPECT_EQ(GetModel<GuideModel>().finishedList, std::vector<int>{7});
    EXPECT_FALSE(Guide().IsGuiding);
    EXPECT_EQ(Guide().CurrentGuide, GuideStep::None);
    EXPECT_EQ(Guide().CurrentIndex, -1);
    EXPECT_FALSE(Guide().StartGuide(GuideStep::MergeGuide));
    EXPECT_FALSE(Guide().IsGuiding);
}

TEST_F(GuideRecord, AnOlderSaveKeptTheStepsByName) {
    GuideModel& record = GetModel<GuideModel>();
    // StartGuide is 0 and stands in both lists, so loading must merge the names without a
    // duplicate and then empty the old list.
    record.finishedList = {0};
    record.finished = {"StartGuide", "MergeGuide"};
    SaveAndReload();
    EXPECT_EQ(GetModel<GuideModel>().finishedList, (std::vector<int>{0, 7}));
    EXPECT_TRUE(GetModel<GuideModel>().finished.empty());
}

}  // namespace
}  // namespace fendrake
