#include "battle/core/settings/battle_settings.h"
#include "home/screens/widgets/scroll_loop.h"
#include "host/battle/battle_windows_test.h"

namespace fendrake {
namespace {

using Volleron::ChapterSetting;

// As a second tap on the button that the first one used up would be, before the window has hidden it.
TEST_F(BattleWindows, TheFreeStartStartsNothingOnceTheDaysFreeChallengesAreUsed) {
    SkipTo(10, 10);
    LevelModel& progress = GetModel<LevelModel>();
    progress.NewEndlessCount = ChapterSetting::Ins()->PlayCount;
    Click(WindowType::Main, "Challenge");
    Part(WindowType::Chapter, "Start").SetActive(true);
    Click(WindowType::Chapter, "Start");
    EXPECT_FALSE(IsOpen(WindowType::UIVolleron));
    EXPECT_EQ(progress.NewEndlessCount, ChapterSetting::Ins()->PlayCount);
}

// The chapter cards shrink to three quarters away from the middle; one that has popped in from nothing starts there.
TEST_F(BattleWindows, AChapterCardBelowTheSmallestScaleComesBackToItFirst) {
    SkipTo(10, 10);
    Click(WindowType::Main, "Challenge");
    SceneObject& card = *Part(WindowType::Chapter, "Content").Child(0);
    ASSERT_FLOAT_EQ(card.LocalScale().x, 1) << "in the middle";
    card.SetLocalScale(Vec3(0));
    RunFrames();
    EXPECT_FLOAT_EQ(card.LocalScale().x, 0.75f);
    RunFrames();
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
}

// A video asked for on a chapter not yet reached counts towards the next challenge; once enough are counted for one, a
// press there would start nothing and spend them all, and asks for none.
TEST_F(BattleWindows, TheVideoButtonCountsAVideoOnAChapterNotYetReachedButSpendsNone) {
    SkipTo(10, 10);
    LevelModel& progress = GetModel<LevelModel>();
    progress.NewEndlessCount = ChapterSetting::Ins()->PlayCount;
    ASSERT_EQ(ChapterSetting::Ins()->AdCount, 1);
    for (int frame = 0; frame < 600 && !ADInterface::IsRewardedVideoReady(); ++frame) {
        RunFrames();
    }
    Click(WindowType::Main, "Challenge");
    Part(WindowType::Chapter, "Chapters").GetComponent<ScrollLoop>()->SetIndex(progress.Chapter);
    RunSeconds(kSettleSeconds);

    Click(WindowType::Chapter, "Video/Ready");
    WatchVideo();
    EXPECT_EQ(progress.NewEndlessADCount, 1);
    EXPECT_EQ(TextOf(Part(WindowType::Chapter, "Video/Count/Value")), "(0/1)") << "drawn as the window opened";
    Click(WindowType::Chapter, "Video/Ready");
    EXPECT_FALSE(ADInterface::IsRewardedVideoShowing());
    EXPECT_EQ(progress.NewEndlessADCount, 1);
    EXPECT_FALSE(IsOpen(WindowType::UIVolleron));
}

}  // namespace
}  // namespace fendrake
