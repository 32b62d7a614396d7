#include "battle/core/settings/battle_settings.h"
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

}  // namespace
}  // namespace fendrake
