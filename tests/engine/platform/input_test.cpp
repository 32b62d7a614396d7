/*
 * Feeds input between frames and checks what the frames then see, and separately gives the frame
 * pacer made-up times. Input is queued, so nothing shows until a frame has run.
 */
#include "engine/platform/input.h"

#include "engine/platform/frame_pacer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using InputTest = EngineTest;

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenAsAPressAndThenARelease) {
    Input::MovePointer({1, 2});
    Input::PressPointer();
    Input::MovePointer({3, 4});
    Input::ReleasePointer();
    // A release without a press is dropped, or the third frame would still report one.
    Input::ReleasePointer();
    EXPECT_FALSE(Input::IsPointerHeld());

    RunFrames();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
    RunFrames();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::WasPointerPressed() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
    RunFrames();
    EXPECT_FALSE(Input::WasPointerReleased());
}

TEST_F(InputTest, WheelAndBackLastOneFrameEvenIfNobodyLooks) {
    Input::TurnWheel(1);
    Input::TurnWheel(2);
    RunFrames();
    EXPECT_EQ(Input::WheelTurn(), 3);

    Input::PressBack();
    RunFrames(2);
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_EQ(Input::WheelTurn(), 0);
}

TEST(FramePacerTest, JitterIsSmoothedAwayAndAStallIsNotChased) {
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    for (int frame = 0; frame < 60; ++frame) {
        // Odd frames begin 1 ms late, yet the step stays exactly 1/60, and 60 of them end within 1
        // ms of a second.
        EXPECT_EQ(pacer.BeginFrame(pacer.NextStart() + frame % 2 * 1ms), 1.0f / 60);
    }
    EXPECT_LT(std::chrono::abs(pacer.NextStart() - start - 1s), 1ms);

    EXPECT_NEAR(pacer.BeginFrame(start + 2s), 1.016f, 0.002f);
    // After the stall the next frame is due almost a full 1/60 second later, without a burst of
    // frames to catch up.
    EXPECT_GT(pacer.NextStart(), start + 2s + 14ms);
}

}  // namespace
}  // namespace engine
