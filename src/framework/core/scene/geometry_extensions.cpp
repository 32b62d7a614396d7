/*
 * Quaternion exponentials and powers, and growing or shrinking of rectangles, all returned as new
 * values. Pow is built on Exp.
 */
#include "framework/core/scene/geometry_extensions.h"

namespace Zanvo {
namespace {

Vec3 VectorPart(Quat quaternion) {
    return {quaternion.x, quaternion.y, quaternion.z};
}

Rect FromCorner(Vec2 corner, Vec2 size) {
    return {corner, corner + size};
}

}  // namespace

inline namespace QuaternionExtension {

float Magnitude(Quat quaternion) {
    return glm::length(quaternion);
}

Quat ScalarMultiply(Quat quaternion, float scalar) {
    return quaternion * scalar;
}

Quat Exp(Quat quaternion) {
    const Vec3 vector = VectorPart(quaternion);
    const float angle = glm::length(vector);
    return Quat(std::cos(angle), Normalized(vector) * std::sin(angle)) * std::exp(quaternion.w);
}

// Takes the half angle from w, scales it by the power and rebuilds through Exp. For a unit
// quaternion with w 0.5 the half angle is 60 degrees, so power 0.5 gives 30. Dividing by the
// magnitude keeps acos in its range, and the last factor puts the length back.
Quat Pow(Quat quaternion, float power) {
    const float magnitude = Magnitude(quaternion);
    const Quat axis(0, Normalized(VectorPart(quaternion)));
    return Exp(axis * (std::acos(quaternion.w / magnitude) * power)) * std::pow(magnitude, power);
}

}  // namespace QuaternionExtension

inline namespace RectExtension {

Rect Expand(const Rect& rect, float expandSize) {
    return {rect.min - expandSize, rect.max + expandSize};
}

Rect Reduce(const Rect& rect, float reduceSize) {
    return Expand(rect, -reduceSize);
}

// Corner (0, 0) and size (10, 10), expanded by corner (1, 2) and size (3, 4), give corner (-1, -2)
// and size (13, 14). Reduce with the same rectangle undoes it.
Rect Expand(const Rect& rect, const Rect& expandRect) {
    return FromCorner(rect.min - expandRect.min, rect.Size() + expandRect.Size());
}

Rect Reduce(const Rect& rect, const Rect& reduceRect) {
    return FromCorner(rect.min + reduceRect.min, rect.Size() - reduceRect.Size());
}

}  // namespace RectExtension
}  // namespace Zanvo
