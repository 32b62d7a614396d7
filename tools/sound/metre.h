#pragma once

#include "sound/notation.h"

namespace sound {

/// The bars of a tune: how long they last and which chords they hold.
struct Metre {
    double tempo = 0;
    int beats = 0;
    /// How late the second half of each beat comes, as a share of the beat.
    double swing = 0;
    /// Several chords in a bar share it evenly.
    std::vector<std::vector<Chord>> chords;

    double Length() const { return TimeOf(chords.size(), 0); }

    /// Lays the bars of `notation`, over and over, on ranges of the tune's bars such as "1-8 17-24", or on all of them.
    /// Throws if a bar has other than `stepsPerBar` words, or the notation does not fill a range exactly.
    std::vector<Step> Lay(std::string_view notation, size_t stepsPerBar, std::string_view ranges) const;

private:
    double TimeOf(size_t bar, double share) const;
    void LayBar(size_t bar, const std::vector<std::string>& words, std::vector<Step>& steps) const;
};

}  // namespace sound
