#pragma once

#include "framework/core/maths/mathf_util.h"

namespace Zanvo {

inline namespace Vector2Extension {

/// To the segment.
inline float Distance2Line(Vec2 vector, Vec2 linePoint1, Vec2 linePoint2) {
    return MathfUtil::DistancePoint2Line(vector, linePoint1, linePoint2);
}

using MathfUtil::IsInTriangle;
using MathfUtil::Rotate;

}  // namespace Vector2Extension

inline namespace Vector3Extension {

[[nodiscard]] inline Vec3 SetX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

[[nodiscard]] inline Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

[[nodiscard]] inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline float Distance2Point(Vec3 vector, Vec3 point) {
    return glm::distance(vector, point);
}

/// To the whole line.
inline float Distance2Line(Vec3 vector, Vec3 linePoint1, Vec3 linePoint2) {
    return MathfUtil::DistancePoint2Line(vector, linePoint1, linePoint2);
}

}  // namespace Vector3Extension

/// Nothing here normalises.
inline namespace QuaternionExtension {

float Magnitude(Quat quaternion);
Quat ScalarMultiply(Quat quaternion, float scalar);
Quat Exp(Quat quaternion);
Quat Pow(Quat quaternion, float power);

}  // namespace QuaternionExtension

inline namespace RectExtension {

/// By that much on every side.
Rect Expand(const Rect& rect, float expandSize);
Rect Reduce(const Rect& rect, float reduceSize);
/// The other rectangle's corner says how far this one's moves, and its size how much this one's changes.
Rect Expand(const Rect& rect, const Rect& expandRect);
Rect Reduce(const Rect& rect, const Rect& reduceRect);

}  // namespace RectExtension
}  // namespace Zanvo
