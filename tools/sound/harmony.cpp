/*
 * Turns the names of notes and chords into numbers of semitones. ParsePitch and Chord both take
 * the letter off with TakeLetter and then read what is left, as an octave or as the kind of chord.
 * A chord keeps only its root and intervals; Tone and Tones place them at a pitch with FirstFrom.
 */
#include "sound/harmony.h"

#include <cctype>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace sound {
namespace {

constexpr int kOctave = 12;

/// Takes a letter and its sharp or flat off the front of `text`, and gives its semitones above C.
int TakeLetter(std::string_view& text) {
    // The position in the text is the number of semitones, with blanks for the black keys: C is 0,
    // E 4, F 5 and B 11.
    constexpr std::string_view kKeys = "C D EF G A B";
    const size_t key = text.empty() ? kKeys.npos : kKeys.find(text.front());
    if (key == kKeys.npos) {
        throw std::runtime_error(fmt::format("'{}' does not start with a note's letter", text));
    }
    text.remove_prefix(1);
    // One for a sharp, minus one for a flat and zero for neither, in which case nothing more is
    // removed.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return static_cast<int>(key) + accidental;
}

int FirstFrom(int lowest, int pitch) {
    // The remainder of a negative number is negative, so the octave is added and the remainder
    // taken again. From 60, pitch 7 gives -53, then -5, then 7, and so 67.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int ParsePitch(std::string_view name) {
    std::string_view octave = name;
    const int semitones = TakeLetter(octave);
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave.front()))) {
        throw std::runtime_error(fmt::format("'{}' is not a pitch", name));
    }
    return (octave.front() - '0' + 1) * kOctave + semitones;
}

Chord::Chord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kKinds{
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};
    std::string_view kind = name;
    root = TakeLetter(kind);
    if (!kKinds.contains(kind)) {
        throw std::runtime_error(fmt::format("'{}' is not a chord", name));
    }
    intervals = kKinds.at(kind);
}

int Chord::Tone(int degree, int lowest) const {
    const int third = intervals[1];
    const int fifth = intervals[2];
    const std::map<int, int> above{
        {-5, fifth - kOctave}, {1, 0}, {3, third}, {5, fifth}, {8, kOctave}, {10, kOctave + third},
        {12, kOctave + fifth}};
    if (!above.contains(degree)) {
        throw std::runtime_error(fmt::format("a chord has no degree {}", degree));
    }
    // Only the root is fitted into the octave, and the degree may leave it. For G from 48 the root
    // is 55 and degree -5 is 50.
    return FirstFrom(lowest, root) + above.at(degree);
}

std::vector<int> Chord::Tones(int lowest) const {
    std::vector<int> tones;
    for (const int interval : intervals) {
        // Each tone is fitted separately, so the result need not ascend: G from 60 gives 67, 71,
        // 62.
        tones.push_back(FirstFrom(lowest, root + interval));
    }
    return tones;
}

}  // namespace sound
