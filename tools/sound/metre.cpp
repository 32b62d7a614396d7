/*
 * Lays a part's notation on the bars of a tune and gives each word its start, its end and its
 * chord. Lay checks the bars and the ranges, repeats the notation through each range, and has
 * LayBar place one bar at a time by the clock of TimeOf, which also applies the swing.
 */
#include "sound/metre.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace sound {
namespace {

/// Counted from 0; `end` is past the last bar.
struct Range {
    size_t begin = 0;
    size_t end = 0;
};

std::vector<Range> ParseRanges(std::string_view text, size_t barCount) {
    std::vector<Range> ranges;
    for (const std::string& word : Split(text)) {
        size_t first = 0;
        size_t last = 0;
        char dash = 0;
        std::istringstream(word) >> first >> dash >> last;
        // A part missing from the word leaves its variable at 0, so "5" fails on the dash and "3-"
        // on the last bar.
        if (dash != '-' || first < 1 || last < first || last > barCount) {
            throw std::runtime_error(fmt::format("'{}' is not a range within the tune's {} bars", word, barCount));
        }
        // "9-16" becomes 8 to 16, with the end excluded.
        ranges.push_back({first - 1, last});
    }
    return ranges.empty() ? std::vector{Range{0, barCount}} : ranges;
}

std::vector<std::vector<std::string>> ParseBars(std::string_view notation, size_t stepsPerBar) {
    std::vector<std::vector<std::string>> bars;
    for (const std::string& bar : Split(notation, "|")) {
        const size_t count = bars.emplace_back(Split(bar)).size();
        if (count != stepsPerBar) {
            throw std::runtime_error(fmt::format("bar {} has {} steps, not {}", bars.size(), count, stepsPerBar));
        }
    }
    return bars;
}

}  // namespace

std::vector<Step> Metre::Lay(std::string_view notation, size_t stepsPerBar, std::string_view ranges) const {
    const auto bars = ParseBars(notation, stepsPerBar);
    std::vector<Step> steps;
    for (const auto [begin, end] : ParseRanges(ranges, chords.size())) {
        // The test for emptiness comes first because the remainder divides by the size. Two bars
        // fill "1-8" four times, while three would leave two bars over.
        if (bars.empty() || (end - begin) % bars.size() != 0) {
            throw std::runtime_error(fmt::format("{} bars do not fill bars {}-{}", bars.size(), begin + 1, end));
        }
        for (size_t bar = begin; bar < end; ++bar) {
            LayBar(bar, bars[(bar - begin) % bars.size()], steps);
        }
    }
    return steps;
}

double Metre::TimeOf(size_t bar, double share) const {
    const double beat = (static_cast<double>(bar) + share) * beats;
    // This is 0 on the beat, 1 halfway through it and linear between. At tempo 120 a swing of 0.2
    // moves the first offbeat from 0.25 s to (0.5 + 0.2) * 60 / 120 = 0.35 s, while the beats stay
    // put.
    const double nearnessToOffbeat = 1 - std::abs(2 * glm::fract(beat) - 1);
    return (beat + swing * nearnessToOffbeat) * 60 / tempo;
}

void Metre::LayBar(size_t bar, const std::vector<std::string>& words, std::vector<Step>& steps) const {
    const auto timeOfStep = [&](size_t step) { return TimeOf(bar, static_cast<double>(step) / words.size()); };
    for (size_t step = 0; step < words.size(); ++step) {
        // Whole-number division shares the steps out: with 8 words and 2 chords, steps 0 to 3 get
        // the first chord and 4 to 7 the second.
        const Chord& chord = chords[bar][step * chords[bar].size() / words.size()];
        steps.push_back({words[step], timeOfStep(step), timeOfStep(step + 1), chord});
    }
}

}  // namespace sound
