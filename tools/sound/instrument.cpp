/*
 * Renders a note by adding up the voices of an instrument into a stereo track. For each frame
 * PlayVoice works out the pitch, lets the oscillator advance by one sample, filters the wave and
 * scales it by the envelope. Oscillator and filter carry state from frame to frame, so frames must
 * be computed in order and once each.
 */
#include "sound/instrument.h"

#include <random>

namespace sound {
namespace {

constexpr double kHighestTone = 15000;
constexpr double kVibratoOnset = 0.2;

double HertzOf(double pitch) {
    // Pitch 69 is 440 Hz and each 12 semitones double it, so 81 is 880 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

/// A wave whose frequency may change with every sample.
class Oscillator {
public:
    // The seed is the note's first frame, so noise comes out the same in every run. The voice is
    // held by reference and must outlive the oscillator.
    Oscillator(const Voice& voice, size_t seed) : voice(voice), noise(seed + 1) {}

    double Next(double hertz, double seconds) {
        const double step = hertz / kSampleRate;
        // Turns are summed up instead of computed from the time, so the wave does not jump when
        // the frequency changes.
        turns += step;
        const double phase = glm::fract(turns);
        switch (voice.wave) {
            case Wave::Sine:
                return hertz > kHighestTone ? 0 : std::sin(kTurn * phase + Modulation(seconds));
            case Wave::Triangle:
                return 4 * std::abs(glm::fract(phase + 0.75) - 0.5) - 1;
            case Wave::Square:
                // Two saws half a turn apart cancel their slopes: at phase 0.25 that is -0.5 - 0.5
                // = -1, and at 0.75 it is 1.
                return Saw(phase, step) - Saw(glm::fract(phase + 0.5), step);
            case Wave::Saw:
                return Saw(phase, step);
            case Wave::Noise:
                break;
        }
        return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
    }

private:
    double Modulation(double seconds) const {
        // Uses the whole sum of turns, not the phase: with a ratio of 1.5 the wrapped phase would
        // make the modulator jump at each cycle.
        return voice.modulation.At(seconds) * std::sin(kTurn * turns * voice.modulationRatio);
    }

    /// The jump is rounded over a sample on each side; a sharp one would alias into tones that are out of tune.
    static double Saw(double phase, double step) {
        const double justAfter = std::max(0.0, 1 - phase / step);
        const double justBefore = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + justAfter * justAfter - justBefore * justBefore;
    }

    const Voice& voice;
    std::mt19937 noise;
    double turns = 0;
};

double Envelope(const Voice& voice, const Note& note, double seconds) {
    const double rise = glm::smoothstep(0.0, voice.attack, seconds);
    // Starts at 1 and sinks towards the sustain level; after `decay` seconds about 37% of the way
    // is left.
    const double body = glm::mix(voice.sustain, 1.0, std::exp(-seconds / voice.decay));
    const double fall = 1 - glm::smoothstep(note.length, note.length + voice.release, seconds);
    return rise * body * fall;
}

double Pitch(const Voice& voice, const Note& note, double seconds) {
    // The glide arrives at the end pitch when the note's length is over and stays there during the
    // release.
    const double glide = glm::mix(note.pitch, note.endPitch, std::min(1.0, seconds / note.length));
    const double vibrato = voice.vibrato * std::min(1.0, seconds / kVibratoOnset);
    return glide + voice.bend.At(seconds) + vibrato * std::sin(kTurn * voice.vibratoRate * seconds);
}

void PlayVoice(const Voice& voice, const Note& note, Frame gain, Samples& track) {
    const size_t first = FramesIn(note.start);
    const size_t count = FramesIn(note.length + voice.release);
    // The track only grows, and the voice is added to it, so notes may overlap and come in any
    // order.
    track.resize(std::max(track.size(), first + count));

    Oscillator oscillator(voice, first);
    Filter<double> filter(voice.pass, 0, voice.resonance);
    for (size_t frame = 0; frame < count; ++frame) {
        const double seconds = SecondsIn(frame);
        const double hertz = voice.ratio * HertzOf(Pitch(voice, note, seconds));
        // The cutoff is a multiple of the tone's own frequency, so the timbre follows the pitch.
        // It is set before each sample, which is why the filter can start with 0.
        filter.Tune(hertz * (voice.cutoff + voice.sweep.At(seconds)));
        track[first + frame] += gain * filter(oscillator.Next(hertz, seconds)) * Envelope(voice, note, seconds);
    }
}

}  // namespace

void Instrument::Play(const Note& note, double pan, Samples& track) const {
    // A pan from -1 to 1 becomes an angle from 0 to a quarter turn. In the middle each side gets
    // about 0.71, and as the squares add up to 1, the power stays the same across the range.
    const double angle = (pan + 1) * kTurn / 8;
    const Frame sides(std::cos(angle), std::sin(angle));
    for (const Voice& voice : voices) {
        PlayVoice(voice, note, sides * voice.gain * note.strength, track);
    }
}

}  // namespace sound
