/*
 * Filters a signal one sample at a time, keeping two running states between calls. Tune may be
 * called before any sample to move the cutoff, and the states carry on without a break. One object
 * serves one continuous signal.
 */
#pragma once

#include <algorithm>

#include "sound/samples.h"

namespace sound {

enum class Pass { All, Low, Band, High };

/// A two-pole state-variable filter, which stays stable while its cutoff moves. `T` is one sample or a whole frame.
template <class T>
class Filter {
public:
    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    Filter(Pass pass, double cutoff, double resonance = kFlat) : pass(pass), damping(1 / resonance) { Tune(cutoff); }

    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.45 of
    // the rate, where the slope is about 6.3.
    void Tune(double cutoff) { slope = std::tan(std::numbers::pi * std::min(cutoff / kSampleRate, 0.45)); }

    T operator()(T input) {
        // Band and low depend on this same sample's high, so the division solves for all three at
        // once.
        const T high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const T band = slope * high + bandState;
        const T low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        switch (pass) {
            case Pass::Low:
                return low;
            case Pass::Band:
                // The damping brings the peak at the cutoff to a gain of 1, whatever the
                // resonance.
                return damping * band;
            case Pass::High:
                return high;
            case Pass::All:
                break;
        }
        return input;
    }

private:
    Pass pass;
    double damping;
    double slope = 0;
    T bandState{0};
    T lowState{0};
};

}  // namespace sound
