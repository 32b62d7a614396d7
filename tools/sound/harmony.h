#pragma once

#include <string_view>
#include <vector>

namespace sound {

/// "C4" is 60, "F#5" 78 and "Bb3" 58. Throws for anything else.
int ParsePitch(std::string_view name);

/// A major, minor or seventh chord, in no particular octave.
class Chord {
public:
    /// "C", "F#m", "G7" or "Dm7". Throws for anything else.
    explicit Chord(std::string_view name);

    /// Degree 1, 3, 5, 8, 10 or 12, or -5 for the fifth below, with the root in the octave that starts at `lowest`.
    int Tone(int degree, int lowest) const;

    /// All its tones within the octave that starts at `lowest`, so that one chord moves to the next by small steps.
    std::vector<int> Tones(int lowest) const;

private:
    int root;
    std::vector<int> intervals;
};

}  // namespace sound
