/*
 * Checks that the launch is in the analytics log by the end of the frame on which the rules become
 * ready, and that starting the game keeps the screen on. A watcher listens for both moments, so it
 * has to be in place before StartGame.
 */
#include "app/events/event_manager.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"
#include "host/home/home_screen_test.h"
#include "services/analytics/local_analysis_clients.h"

namespace fendrake {
namespace {

bool LaunchReported() {
    return ReadFile(Zanvo::LocalAnalysisFile()).value_or("").find(R"("event":"GameLaunch_)") != std::string::npos;
}

/// Notes whether the launch was reported by the end of the frame on which the rules were ready.
struct LaunchWatcher : Object {
    void OnRulesReady() { rulesReady = true; }
    void OnFrameDrawn() {
        // Only the first frame drawn after the rules are ready is recorded. A report that came
        // later would leave the value false.
        if (rulesReady && !reportedThen) {
            reportedThen = LaunchReported();
        }
    }

    bool rulesReady = false;
    std::optional<bool> reportedThen;
};

class StartUp : public HomeScreenTest {
protected:
    // Left empty so that the base does not start the game before the test has attached its
    // watcher.
    void SetUp() override {}
};

TEST_F(StartUp, ReportsTheLaunchAsSoonAsTheRulesAreReadyAndKeepsTheScreenOn) {
    LaunchWatcher watcher;
    EventManager::Instance().AddListener("OnGameInitFinshed", watcher, &LaunchWatcher::OnRulesReady);
    Engine::On(Phase::Draw, {&watcher, &LaunchWatcher::OnFrameDrawn});
    EXPECT_FALSE(Platform::Current().screenNeverSleeps);

    StartGame();

    EXPECT_EQ(watcher.reportedThen, true);
    EXPECT_TRUE(Platform::Current().screenNeverSleeps);
}

}  // namespace
}  // namespace fendrake
