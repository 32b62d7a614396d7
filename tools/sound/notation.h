#pragma once

#include <optional>
#include <string>

#include "sound/harmony.h"
#include "sound/instrument.h"

namespace sound {

/// A word of a part's notation at its place in time, with the chord that is sounding there.
struct Step {
    std::string word;
    double start = 0;
    double end = 0;
    std::optional<Chord> chord;
};

/// The notes that the steps spell; docs/sound.md lists the words. `home` is the pitch of a plain hit and the lowest
/// pitch of a chord. Throws for a word that means nothing.
std::vector<Note> ReadNotes(const std::vector<Step>& steps, int home);

/// The pieces of `text` between any of the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace sound
