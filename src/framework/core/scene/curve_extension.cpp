/*
 * Finds the highest and lowest value among a curve's keys, or of a setting that holds either
 * constants or curves. The MinMaxCurve versions choose by mode and build on the Curve versions.
 */
#include "framework/core/scene/curve_extension.h"

namespace Zanvo {
namespace {

bool IsCurved(const MinMaxCurve& value) {
    return value.mode == MinMaxCurve::Mode::Curve || value.mode == MinMaxCurve::Mode::TwoCurves;
}

}  // namespace

// The lowest float for an empty curve lets it drop out of a later std::max: an empty curve beside
// one that peaks at 3 gives 3.
float AnimationCurveExtension::GetMaxValue(const Curve& curve) {
    return curve.IsEmpty() ? std::numeric_limits<float>::lowest()
                           : std::ranges::max(curve.keys, {}, &Curve::Key::value).value;
}

float AnimationCurveExtension::GetMinValue(const Curve& curve) {
    return curve.IsEmpty() ? std::numeric_limits<float>::max()
                           : std::ranges::min(curve.keys, {}, &Curve::Key::value).value;
}

float MinMaxCurveExtension::GetMaxValue(const MinMaxCurve& minMaxCurve) {
    if (!IsCurved(minMaxCurve)) {
        return minMaxCurve.constantMax;
    }
    // Both curves count in either curve mode. The Zanvo:: is needed because the MinMaxCurve
    // overload in this namespace would otherwise hide the one for Curve.
    return std::max(Zanvo::GetMaxValue(minMaxCurve.curveMin), Zanvo::GetMaxValue(minMaxCurve.curveMax));
}

float MinMaxCurveExtension::GetMinValue(const MinMaxCurve& minMaxCurve) {
    if (!IsCurved(minMaxCurve)) {
        return minMaxCurve.constantMin;
    }
    return std::min(Zanvo::GetMinValue(minMaxCurve.curveMin), Zanvo::GetMinValue(minMaxCurve.curveMax));
}

}  // namespace Zanvo
