#pragma once

#include "engine/particles/min_max_curve.h"
#include "framework/framework.h"

namespace Zanvo {

/// Only the keys count, not what lies between them. A curve without keys gives the opposite end of the floats.
inline namespace AnimationCurveExtension {

float GetMaxValue(const Curve& curve);
float GetMinValue(const Curve& curve);

}  // namespace AnimationCurveExtension

inline namespace MinMaxCurveExtension {

float GetMaxValue(const MinMaxCurve& minMaxCurve);
float GetMinValue(const MinMaxCurve& minMaxCurve);

}  // namespace MinMaxCurveExtension
}  // namespace Zanvo
