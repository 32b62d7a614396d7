/*
 * Reads, writes and evaluates a number that is fixed, random or drawn from curves. Parse picks the
 * mode from the text, Evaluate blends the two held ends by chance, and Format writes text in the
 * form that Parse splits.
 */
#include "engine/particles/min_max_curve.h"

#include "engine/core/strings.h"

namespace engine {

float MinMaxCurve::Evaluate(float time, float chance) const {
    // A single curve is held in both ends, so chance has no effect on it.
    if (mode == Mode::Curve || mode == Mode::TwoCurves) {
        return Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), chance);
    }
    return Lerp(constantMin, constantMax, chance);
}

bool TextCodec<MinMaxCurve>::Parse(std::string_view text, MinMaxCurve& value) {
    using enum MinMaxCurve::Mode;
    const std::size_t dots = text.find("..");
    const bool isRange = dots != text.npos;
    const std::string_view low = Trim(text.substr(0, dots));
    const std::string_view high = isRange ? Trim(text.substr(dots + 2)) : low;
    value = {};
    // The low end settles the kind for both: in "1..3" the 1 reads as a number, so the high end
    // must be one too or the parse fails.
    if (TextCodec<float>::Parse(low, value.constantMin)) {
        value.mode = isRange ? TwoConstants : Constant;
        return TextCodec<float>::Parse(high, value.constantMax);
    }
    value.mode = isRange ? TwoCurves : Curve;
    return TextCodec<engine::Curve>::Parse(low, value.curveMin) &&
           TextCodec<engine::Curve>::Parse(high, value.curveMax);
}

std::string TextCodec<MinMaxCurve>::Format(const MinMaxCurve& value) {
    using Mode = MinMaxCurve::Mode;
    const bool isCurved = value.mode == Mode::Curve || value.mode == Mode::TwoCurves;
    const std::string low = isCurved ? TextCodec<Curve>::Format(value.curveMin) : fmt::to_string(value.constantMin);
    const std::string high = isCurved ? TextCodec<Curve>::Format(value.curveMax) : fmt::to_string(value.constantMax);
    return value.mode == Mode::Constant || value.mode == Mode::Curve ? low : low + ".." + high;
}

}  // namespace engine
