#pragma once

#include "engine/animation/curve.h"

namespace engine {

/// A number of a particle system: "2", a random one of "1..3", a curve over the system's duration, "0 1; 1 5", or a
/// random one between two curves.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };

    MinMaxCurve(float constant = 0) : constantMin(constant), constantMax(constant) {}

    /// `time` and `chance` run from 0 to 1.
    float Evaluate(float time, float chance) const;

    Mode mode = Mode::Constant;
    /// A single constant or curve is held in both.
    float constantMin;
    float constantMax;
    Curve curveMin;
    Curve curveMax;
};

}  // namespace engine

DECLARE_TEXT_CODEC(engine::MinMaxCurve);
