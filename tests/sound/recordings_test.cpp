/*
 * Compares every recording with the score it belongs to: its loudness, its peak, its last frame
 * and, for a loop, its exact length.
 */
#include "sound/loudness.h"
#include "sound/ogg_file.h"
#include "sound/score.h"
#include "support/engine_test.h"

namespace sound {
namespace {

/// In decibels below full scale: room for a tune to play under the loudest effect.
constexpr double kHighestPeak = -4;
// The largest distance between the last frame and what is heard next; a bigger step would click.
constexpr double kLargestJump = 0.02;

TEST(Recordings, EveryScoreIsRecordedAtItsLoudnessWithoutClippingOrClicks) {
    const std::vector<Score> scores = ReadScores(engine::SourceFolder() / "tools/sound/scores");
    ASSERT_FALSE(scores.empty());
    for (const Score& score : scores) {
        SCOPED_TRACE(score.file);
        const Samples samples = ReadOgg(engine::SourceFolder() / "assets/AudioClips" / score.file);
        EXPECT_NEAR(Loudness(samples), score.loudness, 1);
        EXPECT_LT(Peak(samples), kHighestPeak);

        // A loop goes on with its own first frame, anything else with silence.
        const Frame afterTheEnd = score.loop ? samples.front() : Frame(0);
        EXPECT_LT(glm::distance(samples.back(), afterTheEnd), kLargestJump);
        if (score.loop) {
            EXPECT_EQ(samples.size(), FramesIn(*score.loop));
        }
    }
}

}  // namespace
}  // namespace sound
