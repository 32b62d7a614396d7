#include "framework/core/maths/aspect_ratio.h"

namespace Zanvo::AspectRatio {

Vec2 GetAspectRatio(Vec2 size) {
    const float ratio = size.x / size.y;
    if (!std::isfinite(ratio)) {
        return {};
    }
    // Some multiple within the first 200 always comes within 1/200 of a whole number.
    for (float height = 1;; ++height) {
        const double width = std::nearbyint(double{ratio * height} * 100) / 100;
        if (std::abs(width - std::nearbyint(width)) < 1e-6 || height > 200) {
            return {width, height};
        }
    }
}

Vec2 GetAspectRatio(int x, int y) {
    return GetAspectRatio(Vec2{x, y});
}

}  // namespace Zanvo::AspectRatio
