#pragma once

#include "engine/core/math.h"
#include "framework/framework.h"

/// Plane and space geometry, and interpolation curves. Angles are in degrees.
namespace Zanvo::MathfUtil {

inline constexpr float kEpsilon = 1e-6f;

Vec2 Abs(Vec2 vector);
Vec3 Abs(Vec3 vector);
float SqrDistance(Vec2 from, Vec2 to);
float SqrDistance(Vec3 from, Vec3 to);
/// In the plane this is the distance to the SEGMENT; in space, to the whole LINE.
float DistancePoint2Line(Vec2 vector, Vec2 linePoint1, Vec2 linePoint2);
float DistancePoint2Line(Vec3 vector, Vec3 linePoint1, Vec3 linePoint2);
/// 90 when either vector is zero.
float Angle(Vec3 vector1, Vec3 vector2);

/// 1 when the segments AB and CD cross, -1 when only their lines do, and 0, leaving `intersection` alone, when they
/// are parallel. A segment that is a single point gives 0 and logs an error.
int GetIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& intersection);
/// The same on the ground plane (x, z).
int GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2& intersection);
/// Whether the point lies between the line AB and its parallel through `c`, borders included.
bool IsInIntercept(Vec2 vector, Vec2 a, Vec2 b, Vec2 c);
bool IsInTriangle(Vec2 vector, Vec2 a, Vec2 b, Vec2 c);

/// A positive angle turns CLOCKWISE.
Vec2 Rotate(Vec2 orgin, Vec2 center, float angle);
/// Steps each angle by at most `delta`, the shorter way round.
float MoveTowardsAngle(float from, float to, float delta);
Vec2 MoveTowardsAngle(Vec2 from, Vec2 to, float delta);
Vec3 MoveTowardsAngle(Vec3 from, Vec3 to, float delta);

/// Eases in and out. Like the next three, it takes numbers or vectors.
template <class T>
T Hermite(T start, T end, float delta) {
    return Lerp(start, end, delta * delta * (3 - 2 * delta));
}

/// Eases out.
template <class T>
T Sinerp(T start, T end, float delta) {
    return Lerp(start, end, std::sin(delta * glm::half_pi<float>()));
}

/// Eases in.
template <class T>
T Coserp(T start, T end, float delta) {
    return Lerp(start, end, 1 - std::cos(delta * glm::half_pi<float>()));
}

/// Overshoots `end` and settles back.
template <class T>
T Berp(T start, T end, float delta) {
    const float t = Clamp01(delta);
    const float swing = std::sin(glm::pi<float>() * t * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return LerpUnclamped(start, end, (t + swing) * (1 + 1.2f * (1 - t)));
}

/// How far `x` lies from `min` towards `max`, eased, within 0..1.
float SmoothStep(float x, float min, float max);
Vec2 SmoothStep(Vec2 x, float min, float max);
Vec3 SmoothStep(Vec3 x, float min, float max);
float Bounce(float x);
Vec2 Bounce(Vec2 x);
Vec3 Bounce(Vec3 x);
/// Blends two angles the shorter way round. Neither `delta` nor the result is limited.
float Clerp(float start, float end, float delta);
Vec3 Clerp(Vec3 start, Vec3 end, float delta);

/// On the whole line.
Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
/// On the segment.
Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
bool Approx(float val, float about, float range);
bool Approx(Vec3 val, Vec3 about, float range);

}  // namespace Zanvo::MathfUtil
