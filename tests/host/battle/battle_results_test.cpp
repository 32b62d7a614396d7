/*
 * Pauses or loses battles through the pointer, then checks what is reported, hidden and silenced.
 * A bar is set by hand before the tap that is to report it, and the same number must turn up in
 * the last analytics line. The retry test closes one video early and lets the next run to its end,
 * as the first must pay nothing and the second must start the battle again.
 */
#include "app/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "host/battle/battle_windows_test.h"

namespace fendrake {
namespace {

using Volleron::GameMode;

bool IsMusicPlaying() {
    const auto sources = AudioManager::Instance()->Owner().GetComponentsInChildren<AudioSource>();
    // A looping source counts as music, so a one-shot sound that is still ringing does not.
    return std::ranges::any_of(sources,
                               [](const Ref<AudioSource>& source) { return source->loop && source->IsPlaying(); });
}

// The endless mode's pause names the level bar, which it never fills; the endless defeat names the endless bar, also
// in the challenge.
TEST_F(BattleWindows, ThePauseAndTheEndlessDefeatReportTheBarsOfTheirOwn) {
    SkipTo(5);
    Click(WindowType::Main, "Endless");
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    RunSeconds(4);
    UIVolleron::Find()->Bar(GameMode::Level).SetValue(0.25f);
    Click(WindowType::UIVolleron, "Pause");
    EXPECT_THAT(LastReport("Level"), testing::AllOf(testing::HasSubstr("Pause"), testing::HasSubstr("0.25")));
    Click(WindowType::UIVolleronPause, "Home");

    // Snack level 1 gives a weak tank, so that standing still loses the battle.
    SkipTo(10, 1);
    Click(WindowType::Main, "Challenge");
    Click(WindowType::Chapter, "Start");
    RunSeconds(2);
    Click(WindowType::UIVolleron, "SlotMachine/Reel0/Take");
    LoseTo(WindowType::UIVolleronEndlessFail);
    // Set after the defeat, so the report can carry 0.75 only if it is written on the way out.
    UIVolleron::Find()->Bar(GameMode::Endless).SetValue(0.75f);
    Click(WindowType::UIVolleronEndlessFail, "Home");
    EXPECT_THAT(LastReport("Level"), testing::AllOf(testing::HasSubstr("Fail"), testing::HasSubstr("0.75")));
}

// The video fades out before it pays; the lost battle must not show through it.
TEST_F(BattleWindows, ARetryHidesTheLostBattleAndStartsAgainWithoutMusic) {
    Launch(15, 1);
    Click(WindowType::UIVolleron, "SlotMachine/Skip");
    LoseTo(WindowType::UIVolleronLevelFail);
    const SceneObject& frame = Part(WindowType::UIVolleronLevelFail, "Frame");

    TapOn(Part(WindowType::UIVolleronLevelFail, "Retry"));
    RunSeconds(1);
    Tap(MiddleOf(*Find("Film")->FindDeep("Close")));
    RunSeconds(kSettleSeconds);
    ASSERT_TRUE(IsOpen(WindowType::UIVolleronLevelFail)) << "a video closed early pays nothing";
    EXPECT_TRUE(frame.IsActive());

    Click(WindowType::UIVolleronLevelFail, "Retry");
    ASSERT_TRUE(ADInterface::IsRewardedVideoShowing());
    while (ADInterface::IsRewardedVideoShowing()) {
        // Asked frame by frame, since the lost battle could come back for a moment while the video
        // is still up.
        ASSERT_FALSE(frame.IsActive());
        RunFrames();
    }
    RunFrames();
    EXPECT_FALSE(IsOpen(WindowType::UIVolleronLevelFail));
    EXPECT_TRUE(Part(WindowType::UIVolleron, "CountDown").IsActive());
    EXPECT_FALSE(IsMusicPlaying());
}

}  // namespace
}  // namespace fendrake
