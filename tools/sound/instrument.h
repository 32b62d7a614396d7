#pragma once

#include "sound/filter.h"

namespace sound {

/// Pitches count semitones, with middle C at 60; times are seconds.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
    double strength = 1;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// An amount that is there when a note is struck and dies away; after `time` about a third of it is left.
struct Fading {
    double amount = 0;
    double time = 1;

    double At(double seconds) const { return amount == 0 ? 0 : amount * std::exp(-seconds / time); }
};

/// One oscillator with its envelope and filter. docs/sound.md explains the fields.
struct Voice {
    Wave wave = Wave::Sine;
    double ratio = 1;
    double gain = 1;

    double attack = 0.002;
    double decay = 1;
    double sustain = 0;
    double release = 0.05;

    Fading bend;
    double vibrato = 0;
    double vibratoRate = 5.5;
    Fading modulation;
    double modulationRatio = 1;

    Pass pass = Pass::All;
    double cutoff = 1;
    double resonance = Filter<double>::kFlat;
    Fading sweep;
};

/// Voices that sound together for every note.
struct Instrument {
    std::vector<Voice> voices;

    /// Adds the note to `track`, which grows to hold it. `pan` runs from -1, left, to 1.
    void Play(const Note& note, double pan, Samples& track) const;
};

}  // namespace sound
