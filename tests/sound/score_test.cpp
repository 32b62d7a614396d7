/*
 * Checks how scores are read from XML and how they are mixed into samples. Each case feeds a
 * snippet through Read, which goes by way of real files, and then looks at the notes, the error
 * text or the samples.
 */
#include "sound/score.h"

#include <fstream>

#include "sound/loudness.h"
#include "sound/mix.h"
#include "support/engine_test.h"

namespace sound {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

// The stream temporaries close at the end of their statements, so both files are complete before
// ReadScores opens them. The folder lasts only for this call.
Score Read(std::string_view xml) {
    const engine::TemporaryFolder folder;
    std::ofstream(folder.Path() / "instruments.xml")
        << R"(<Instruments><Instrument name="Pipe"><Sine sustain="1" release="0.2"/></Instrument></Instruments>)";
    std::ofstream(folder.Path() / "test.xml") << "<Scores>\n" << xml << "</Scores>";
    return ReadScores(folder.Path()).at(0);
}

auto IsNote(double start, double length, double pitch) {
    return testing::FieldsAre(DoubleNear(start, 1e-9), DoubleNear(length, 1e-9), pitch, pitch, testing::_);
}

// At tempo 60 a bar of 2 beats lasts 2 s, so three bars loop after 6 s and a step takes 0.5 s. In
// bar 2 the fourth step would start at 3.5; swing moves it to 3.6 and leaves 0.4 of its length.
TEST(Score, APatternRepeatsOverItsBarsFollowingTheChordsAndTheSwing) {
    const Score score = Read(R"(<Tune name="t" tempo="60" beats="2" swing="0.1" chords="C Am F,Bb">
                                  <Pipe bars="2-3" home="E2">1 - . 3</Pipe></Tune>)");
    EXPECT_EQ(score.loop, 6);
    EXPECT_THAT(score.parts[0].notes,
                ElementsAre(IsNote(2, 1, 45), IsNote(3.6, 0.4, 48), IsNote(4, 1, 41), IsNote(5.6, 0.4, 50)));
}

TEST(Score, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Pipe>C4 D4 E4</Pipe>", "bar 1 has 3 steps, not 2"},
        {"<Pipe>C4 H4</Pipe>", "'H4'"},
        {"<Pipe>- C4</Pipe>", "'-'"},
        {"<Pipe>x x | x x</Pipe>", "2 bars do not fill bars 1-3"},
        {"<Pipe bars='2-4'>x x</Pipe>", "'2-4' is not a range"},
        {"<Pipe levle='3'>x x</Pipe>", "<Pipe> has no 'levle'"},
        {"<Harp>x x</Harp>", "nothing is called 'Harp'"},
    };
    for (const auto& [part, problem] : cases) {
        EXPECT_THAT([&] { Read("<Tune name='t' tempo='60' beats='1' chords='C F G'>\n" + part + "</Tune>"); },
                    testing::ThrowsMessage<std::exception>(HasSubstr("test.xml:3: " + problem)));
    }
}

TEST(Mix, ANoteSoundsAtItsPitch) {
    const Samples samples = Mix(Read(R"(<Clip name="c" step="1"><Pipe>A4</Pipe></Clip>)"));
    int cycles = 0;
    // Half a second of A4 at 440 Hz holds 220 rising zero crossings; where the window cuts the
    // wave can shift that by one.
    for (size_t frame = FramesIn(0.25); frame < FramesIn(0.75); ++frame) {
        cycles += samples.at(frame).x < 0 && samples.at(frame + 1).x >= 0;
    }
    EXPECT_NEAR(cycles, 220, 1);
}

TEST(Mix, TheLastNoteOfATuneRingsOnIntoItsBeginning) {
    const Samples samples = Mix(Read(R"(<Tune name="t" tempo="60" beats="1" chords="C"><Pipe>. A4</Pipe></Tune>)"));
    ASSERT_EQ(samples.size(), FramesIn(1));
    // The tune opens with a rest, so sound in its first 0.01 s can only be the release of the
    // final note, wrapped round.
    EXPECT_NEAR(Peak({samples.begin(), samples.begin() + FramesIn(0.01)}), Peak(samples), 1);
}

}  // namespace
}  // namespace sound
