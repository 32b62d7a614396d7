/*
 * Checks which finished lesson makes the battle count the merge lesson as done and offer to resume
 * an interrupted game. The fixture connects the battle and marks the lessons finished; the one
 * test body then holds the battle's hook, the resume window and the model's resume flag against
 * the same expected answer.
 */
#include "app/windows/ui_manager.h"
#include "battle/core/battle_hooks.h"
#include "battle/loadout/level_model.h"
#include "battle/screens/launch/resume_game_view.h"
#include "host/battle_wiring.h"
#include "host/home/home_screen_test.h"
#include "shop/guide/guide_controller.h"

namespace fendrake {
namespace {

struct LessonCase {
    GuideStep finished;
    bool counts;
};

/// Either version of the merge lesson opens the battle's second chances: resuming, reviving and retrying.
class MergeLesson : public HomeScreenTest, public testing::WithParamInterface<LessonCase> {
protected:
    void SetUp() override {
        ConnectBattle();
        HomeScreenTest::SetUp();
        GetModel<GuideModel>().Finish(GuideStep::StartGuide);
        // None leaves the player with the opening step alone, the case that must not count.
        if (GetParam().finished != GuideStep::None) {
            GetModel<GuideModel>().Finish(GetParam().finished);
        }
    }
};

TEST_P(MergeLesson, DecidesTheSecondChances) {
    EXPECT_EQ(Volleron::BattleHooks::Current().isMergeGuideFinished(), GetParam().counts);

    GetModel<LevelModel>().InitIsResume();
    ResumeGameView::OfferIfInterrupted();
    RunSeconds(1);
    UIManager& windows = *UIManager::Instance();
    EXPECT_EQ(windows.IsOpen(windows.GetView(WindowType::ResumeGame)), GetParam().counts);
    // The flag has to agree with the window: a player who is offered nothing must not be left
    // marked as resuming.
    EXPECT_EQ(GetModel<LevelModel>().ResumeGame.IsResume, GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, MergeLesson,
    testing::Values(LessonCase{GuideStep::MergeGuide, true}, LessonCase{GuideStep::MergeGuide_B, true},
                    LessonCase{GuideStep::LinkGameGuide, false}, LessonCase{GuideStep::None, false}),
    [](const testing::TestParamInfo<LessonCase>& info) { return std::string(EnumName(info.param.finished)); });

}  // namespace
}  // namespace fendrake
