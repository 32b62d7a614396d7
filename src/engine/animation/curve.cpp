/*
 * Evaluates curves made of cubic pieces between keys, and converts them from and to text. Parse
 * checks the order of the keys and fills in missing tangents, so Evaluate can rely on both and
 * only has to find the piece that holds the time. Curves built by hand must keep their keys' times
 * rising as well.
 */
#include "engine/animation/curve.h"

#include "engine/core/strings.h"

namespace engine {
namespace {

// The two times must differ.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, which is level at a peak and never overshoots.
float NaturalTangent(std::span<const Curve::Key> keys, std::size_t index) {
    if (keys.size() < 2) {
        return 0;
    }
    const std::size_t last = keys.size() - 1;
    // An end key has one neighbour, whose slope then counts for both sides. That is why two keys
    // give a straight line.
    const float before = index == 0 ? Slope(keys[0], keys[1]) : Slope(keys[index - 1], keys[index]);
    const float after = index == last ? before : Slope(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, nearer to the flatter one. Opposite or level slopes
    // give 0, which also keeps the division from meeting a sum of 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.empty() ? 0 : next->value;
    }
    const Key& from = *(next - 1);
    if (next == keys.end()) {
        return from.value;
    }
    const float length = next->time - from.time;
    const float t = (time - from.time) / length;
    // Corrects the smooth step so that the curve leaves and arrives with the keys' tangents. From
    // 0 to 1 over length 1 with both tangents 1, t = 0.25 gives 0.15625 from the step and 0.25 *
    // 0.75 * 0.5 = 0.09375 from this: 0.25, a straight line.
    const float lean = (1 - t) * from.outTangent - t * next->inTangent;
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + length * t * (1 - t) * lean;
}

bool TextCodec<Curve>::Parse(std::string_view text, Curve& value) {
    // Collected apart, so that a failure leaves `value` as it was.
    std::vector<Curve::Key> keys;
    std::vector<std::size_t> withoutTangents;
    for (const std::string_view key : Trim(text).empty() ? std::vector<std::string_view>() : Split(text, ';')) {
        std::array<float, 4> numbers{};
        const std::size_t count = ParseFloats(key, numbers);
        // Equal times are refused too, since slopes and Evaluate divide by the distance between
        // keys.
        if ((count != 2 && count != 4) || (!keys.empty() && numbers[0] <= keys.back().time)) {
            return false;
        }
        if (count == 2) {
            // Put off until all keys are read, because a tangent depends on the following key as
            // well.
            withoutTangents.push_back(keys.size());
        }
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    for (const std::size_t index : withoutTangents) {
        keys[index].inTangent = keys[index].outTangent = NaturalTangent(keys, index);
    }
    value.keys = std::move(keys);
    return true;
}

std::string TextCodec<Curve>::Format(const Curve& value) {
    std::vector<std::string> keys;
    for (const Curve::Key& key : value.keys) {
        // Tangents are written out even where they were worked out, so reading back does not
        // derive them again.
        keys.push_back(TextCodec<Vec4>::Format({key.time, key.value, key.inTangent, key.outTangent}));
    }
    return fmt::to_string(fmt::join(keys, "; "));
}

}  // namespace engine
