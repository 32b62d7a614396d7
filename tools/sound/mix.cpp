/*
 * Mixes a score: each part is played on a track of its own, brought to its level and added; then
 * come the room's echo and the rumble filter. A tune's tail is folded onto its beginning, an
 * effect's is trimmed. The final loudness is set last, because the steps before it change it.
 */
#include "sound/mix.h"

#include "sound/loudness.h"
#include "sound/room.h"

namespace sound {
namespace {

/// In decibels below an effect's peak.
constexpr double kInaudible = -54;
constexpr double kClosingFade = 0.01;

void SetLoudness(Samples& samples, double loudness) {
    const double gain = GainOf(loudness - Loudness(samples));
    for (Frame& frame : samples) {
        frame *= gain;
    }
}

void AddPart(const Part& part, Samples& mix) {
    Samples track;
    for (const Note& note : part.notes) {
        part.instrument.Play(note, part.pan, track);
    }
    SetLoudness(track, part.level);
    // The mix only grows, so a short track leaves the end of a longer one as it is.
    mix.resize(std::max(mix.size(), track.size()));
    std::ranges::transform(track, mix, mix.begin(), std::plus());
}

void RemoveRumble(Samples& samples) {
    Filter<Frame> filter(Pass::High, 35);
    std::ranges::transform(samples, samples.begin(), std::ref(filter));
}

/// Whatever still rings when the tune ends is heard under its beginning, so the loop has no seam.
void WrapAround(Samples& samples, size_t length) {
    for (size_t frame = length; frame < samples.size(); ++frame) {
        samples[frame % length] += samples[frame];
    }
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    // The floor follows the effect's own peak: 54 dB below it is about 0.002 of it.
    const double floor = GainOf(Peak(samples) + kInaudible);
    while (!samples.empty() && glm::length(samples.back()) < floor) {
        samples.pop_back();
    }
    const size_t fade = std::min(samples.size(), FramesIn(kClosingFade));
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        // The last frame is multiplied by 0 and earlier ones by ever more, over 441 frames or the
        // whole sound if that is shorter.
        samples[samples.size() - 1 - fromEnd] *= static_cast<double>(fromEnd) / static_cast<double>(fade);
    }
}

}  // namespace

Samples Mix(const Score& score) {
    Samples mix;
    for (const Part& part : score.parts) {
        AddPart(part, mix);
    }
    AddRoom(mix, score.room);
    RemoveRumble(mix);
    if (score.loop) {
        // The echo has already lengthened the mix, so its ringing is folded in too.
        WrapAround(mix, FramesIn(*score.loop));
    } else {
        TrimTail(mix);
    }
    SetLoudness(mix, score.loudness);
    return mix;
}

}  // namespace sound
