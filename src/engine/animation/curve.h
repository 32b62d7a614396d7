#pragma once

#include <vector>

#include "engine/reflect/text_codec.h"

namespace engine {

/// A smooth function through keyframes, level before the first and after the last.
///
/// Data files list the keys: "0 0; 0.3 1; 1 0". A key is a time and a value, and may go on with its in- and
/// out-tangent; without them the curve passes through without overshooting, and two keys make a straight line.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    bool IsEmpty() const { return keys.empty(); }
    /// 0 for an empty curve.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

    /// In rising order of time.
    std::vector<Key> keys;
};

}  // namespace engine

DECLARE_TEXT_CODEC(engine::Curve);
