/*
 * Drives the in-game debugging components through scenes written as markup, then reads their state
 * and the rendered pixels. Log calls feed the console, whose colour, entry list and detail text
 * are checked before and after clearing. Further tests cover the frame counter's place and colour,
 * the time scale and the stopwatches. Frames have to run between a change and its check wherever a
 * component does its work per frame.
 */
#include "engine/reflect/type_registry.h"
#include "engine/render/rendering.h"
#include "engine/routine/time.h"
#include "engine/version.h"
#include "framework/data/data_types.h"
#include "framework/data/debug/debug_tools.h"
#include "framework/data/debug/debugger.h"
#include "support/interface_test.h"

namespace Zanvo {

/// Outside the unnamed namespace, so that the program exports its name.
[[gnu::noinline]] void RunOutOfSugar() {
    Log::Warning("out of sugar");
    // Keeps the call above from being the function's last action; as a tail call it would drop
    // this function's frame from the recorded stack.
    asm volatile("");
}

namespace {

class DebugToolsTest : public InterfaceTest {
protected:
    DebugToolsTest() { RegisterDataTypes(TypeRegistry::Current()); }

    /// At a point of the console's own screen of 600 x 1024.
    void TapConsole(Vec2 point) {
        // Scales the point to 0..1, moves the origin to the centre and flips y, which grows
        // downwards on the console and upwards here. The point {50, 40} becomes (-450, 885) on a
        // screen of 1080 x 1920.
        Tap((point / Vec2(600, 1024) - 0.5f) * Vec2(1080, -1920));
        RunFrames(2);
    }
};

TEST_F(DebugToolsTest, TheConsoleCountsTheLogUntilItIsCleared) {
    Show(R"(<Object name="Tools"><Debugger/><ShowFPS Location="RightBotton"/></Object>)");
    const Debugger& console = *Find<Debugger>("Tools");
    Log::Warning("low on sugar");
    EXPECT_NE(console.FpsColor(), Color::White());
    Log::Info("<color=green>[AD]</color> a <b> and a <");
    // Only the colour tags are stripped; other tags and a lone bracket are part of the message.
    EXPECT_EQ(console.Logs().back().message, "[AD] a <b> and a <");
    Log::Error("out of 糖");
    TakeErrors();
    EXPECT_EQ(console.FpsColor(), (Color{1, 0, 0}));
    RunSeconds(1);
    EXPECT_NEAR(console.Fps(), 60, 1);

    // A pixel taken before the console opens is the reference that shows whether the expanded
    // console is really drawn over it.
    const Pixel bare = Rendering::Screenshot().At(400, 200);
    TapConsole({50, 40});
    ASSERT_TRUE(console.IsExpanded());
    EXPECT_NE(Rendering::Screenshot().At(400, 200), bare);
    TapConsole({28, 68});
    EXPECT_THAT(console.Logs(), testing::IsEmpty());
    EXPECT_EQ(console.FpsColor(), Color::White());
}

TEST_F(DebugToolsTest, TheDetailShowsTheMessageABlankLineAndTheCallsThatWroteIt) {
    Show(R"(<Object name="Tools"><Debugger/></Object>)");
    Debugger& console = *Find<Debugger>("Tools");
    Log::Info("first");
    RunOutOfSugar();
    EXPECT_EQ(console.Detail(), "");
    // Entries count from zero, so this selects the warning and not "first".
    console.Select(1);
    // The stack starts at the function that logged, without the logger's own frames.
    EXPECT_THAT(console.Detail(), testing::StartsWith("out of sugar\r\n\r\nZanvo::RunOutOfSugar()\n"));
    EXPECT_THAT(console.Detail(), testing::HasSubstr("\ntesting::Test::Run()\n"));
    console.Clear();
    EXPECT_EQ(console.Detail(), "");
}

TEST_F(DebugToolsTest, TheEnvironmentIsThePlatformsAndTheEngines) {
    Platform::Current().productName = "Snacks";
    Platform::Current().companyName = "Makers";
    Platform::Current().version = "2.5";
    EXPECT_THAT(
        Debugger::EnvironmentInformation(),
        testing::ElementsAre("项目名称：Snacks", "项目版本：2.5", std::string(EngineVersion()), "公司名称：Makers"));
    EXPECT_THAT(EngineVersion(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST_F(DebugToolsTest, ALocationOutsideTheListKeepsTheLastCorner) {
    Show(R"(<Object name="Tools"><ShowFPS Location="RightBotton"/></Object>)");
    RunSeconds(1);
    // Finds the middle of everything drawn, as a fraction of the screen. The pixel at the centre
    // of the screen serves as the background, so nothing may be drawn there.
    const auto inkCentre = [] {
        const Bitmap shot = Rendering::Screenshot();
        const Pixel background = shot.At(shot.width / 2, shot.height / 2);
        Vec2 sum{};
        int count = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y) != background) {
                    sum += Vec2(x, y);
                    ++count;
                }
            }
        }
        // The lower bound of 1 avoids dividing by zero when nothing is drawn; the result is then
        // (0, 0), which fails the check on before.x.
        return sum / static_cast<float>(std::max(count, 1)) / Vec2(shot.width, shot.height);
    };
    const Vec2 before = inkCentre();
    // The value names no listed corner, so the counter has to stay where it was drawn before.
    Find<ShowFPS>("Tools")->Location = FPSLocType{7};
    RunFrames(2);
    const Vec2 after = inkCentre();
    EXPECT_GT(before.x, 0.8f);
    EXPECT_GT(std::abs(before.y - 0.5f), 0.3f) << "in a bottom corner";
    EXPECT_NEAR(after.x, before.x, 0.05f);
    EXPECT_NEAR(after.y, before.y, 0.05f);
}

TEST_F(DebugToolsTest, TheFrameRateIsColouredBetweenItsTwoMarks) {
    Show(R"(<Object name="Tools"><ShowFPS LowFrame="30" TargetFrame="90"/></Object>)");
    RunSeconds(2);

    EXPECT_NEAR(Find<ShowFPS>("Tools")->Fps(), 60, 0.1f);
    // 60 frames lie halfway between the marks, (60 - 30) / (90 - 30) = 0.5, and the red channel
    // follows that share.
    EXPECT_NEAR(Find<ShowFPS>("Tools")->TextColor().r, 0.5f, 0.01f);
}

TEST_F(DebugToolsTest, ATimeShiftOverrulesWhoeverElseSetsTheScale) {
    Show(R"(<Object><TimeShift Speed="0"/></Object>)");
    // Set after the component exists, so the zero read below shows that the component applies its
    // speed again as frames run.
    Time::SetScale(3);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DebugToolsTest, AStopwatchStopsOnce) {
    int runs = 0;
    StopwatchUtil::Start(1);
    StopwatchUtil::TestAverage([&] { ++runs; }, 3);
    EXPECT_GE(StopwatchUtil::Stop(1), 0);
    EXPECT_EQ(runs, 3);
    // The first Stop removes the stopwatch, so its key is unknown the second time.
    EXPECT_THROW(StopwatchUtil::Stop(1), std::out_of_range);
}

}  // namespace
}  // namespace Zanvo
