#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A circle, or the area inside a closed outline. The outline may be concave and may cross itself.
class Shape {
public:
    struct RayHit {
        float distance;
        Vec2 normal;
    };

    void SetCircle(Vec2 circleCenter, float circleRadius);
    /// Fewer than three points enclose nothing.
    void SetOutline(std::span<const Vec2> points, const Mat4& transform);
    /// Becomes `other` as seen from a frame at `origin`, turned by `radians`.
    void SetRelative(const Shape& other, Vec2 origin, float radians);

    bool IsCircle() const { return outline.empty(); }
    bool IsEmpty() const { return outline.empty() && radius <= 0; }
    Vec2 Center() const { return center; }
    float Radius() const { return radius; }
    std::span<const Vec2> Outline() const { return outline; }
    const Rect& Bounds() const { return bounds; }

    bool IsCloseTo(const Shape& other, float tolerance) const;
    bool Contains(Vec2 point) const;
    /// A point where the two meet, if they do.
    std::optional<Vec2> Meet(const Shape& other) const;
    /// `direction` is a unit vector. A ray that starts inside hits at once, with the normal against it.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length) const;

private:
    void FitBoundsToOutline();

    Vec2 center{};
    float radius = 0;
    std::vector<Vec2> outline;
    Rect bounds;
};

/// Positive when `second` points to the left of `first`.
inline float Cross(Vec2 first, Vec2 second) {
    return first.x * second.y - first.y * second.x;
}

}  // namespace engine
