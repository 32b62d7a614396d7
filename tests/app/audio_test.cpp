/*
 * Checks through the log that a clip found by name is reported as played, and that a missing one
 * is reported as not found and never as played.
 */
#include "app/audio/audio_manager.h"
#include "engine/assets/resources.h"
#include "support/app_test.h"

namespace fendrake {
namespace {

class AudioManagerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Instantiate(*Resources::Load<SceneObject>("Prefabs/App/AudioManager"));
    }

    // Compares whole lines, so the space that ends the not-found message counts.
    bool Logged(std::string_view line) const { return std::ranges::count(log.lines, line) > 0; }

    LogRecorder log;
};

TEST_F(AudioManagerTest, AClipByNameIsLoggedAsPlayedOnlyWhenItPlays) {
    AudioManager::PlayClip("battle_win", 1);
    EXPECT_TRUE(Logged("Play clip battle_win"));

    AudioManager::PlayClip("no_such_clip", 1);
    EXPECT_TRUE(Logged("not find clip :no_such_clip "));
    EXPECT_FALSE(Logged("Play clip no_such_clip"));
}

}  // namespace
}  // namespace fendrake
