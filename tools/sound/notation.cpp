/*
 * Turns timed words into notes. ReadNotes groups a word with the "-" steps that hold it and skips
 * rests; Strike then takes off the strength mark, splits a glide at ">" and makes one note for
 * each pitch that the word stands for.
 */
#include "sound/notation.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace sound {
namespace {

constexpr double kAccent = 1.35;
constexpr double kSoft = 0.5;

/// Takes a closing "!" or "?" off the word.
double TakeStrength(std::string_view& word) {
    if (!word.ends_with('!') && !word.ends_with('?')) {
        return 1;
    }
    const double strength = word.ends_with('!') ? kAccent : kSoft;
    word.remove_suffix(1);
    return strength;
}

const Chord& ChordAt(const Step& step) {
    if (!step.chord) {
        throw std::runtime_error(fmt::format("'{}' needs a chord, and only tunes have those", step.word));
    }
    return *step.chord;
}

std::vector<int> Pitches(std::string_view word, const Step& step, int home) {
    if (word == "x") {
        return {home};
    }
    if (word == "*") {
        return ChordAt(step).Tones(home);
    }
    int degree = 0;
    // Only a word that is a number to its very end is a degree of the chord. "C4+E4" stops the
    // parse at once and is read below as two pitch names.
    if (std::from_chars(word.begin(), word.end(), degree).ptr == word.end()) {
        return {ChordAt(step).Tone(degree, home)};
    }
    std::vector<int> pitches;
    for (const std::string& name : Split(word, "+")) {
        pitches.push_back(ParsePitch(name));
    }
    return pitches;
}

void Strike(const Step& step, double end, int home, std::vector<Note>& notes) {
    std::string_view word = step.word;
    // The mark has to go first, or "C4>G4!" would pass "G4!" on as a pitch.
    const double strength = TakeStrength(word);
    const size_t arrow = word.find('>');
    for (const int pitch : Pitches(word.substr(0, arrow), step, home)) {
        // Without an arrow a note ends on its own pitch; with one, all the notes of a chord glide
        // to the same pitch.
        const int endPitch = arrow == word.npos ? pitch : ParsePitch(word.substr(arrow + 1));
        notes.emplace_back(step.start, end - step.start, pitch, endPitch, strength);
    }
}

}  // namespace

std::vector<Note> ReadNotes(const std::vector<Step>& steps, int home) {
    std::vector<Note> notes;
    for (auto step = steps.begin(); step != steps.end();) {
        const auto next = std::find_if(step + 1, steps.end(), [](const Step& later) { return later.word != "-"; });
        if (step->word != ".") {
            // The last step before `next` gives the end, so "C4 - - ." is one note three steps
            // long. This also holds when `next` is the end of the list.
            Strike(*step, std::prev(next)->end, home, notes);
        }
        step = next;
    }
    return notes;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // At the last piece this is npos: substr then takes all that is left, and the search below
        // finds nothing, which ends the loop.
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace sound
