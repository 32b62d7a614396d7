/*
 * Implements the geometry and the angle curves, mostly with dot and cross products. The vector
 * versions of the curves work on each component by itself through the scalar ones. Strip tests
 * make up the triangle test, and the point-to-line distances rest on the nearest-point functions.
 */
#include "framework/core/maths/mathf_util.h"

#include "engine/core/log.h"
#include "engine/physics/shape.h"

namespace Zanvo::MathfUtil {
namespace {

bool IsZero(float value) {
    return std::abs(value) < kEpsilon;
}

bool IsBetween(float value, float one, float other) {
    return std::min(one, other) <= value && value <= std::max(one, other);
}

float ManhattanLength(Vec2 vector) {
    return std::abs(vector.x) + std::abs(vector.y);
}

/// Logs which of the two segments is a single point, if any is. True when AB is one, which leaves no line to cross;
/// when only CD is, the crossing is still worked out.
bool ReportPointSegment(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float first = ManhattanLength(b - a);
    const float second = ManhattanLength(d - c);
    // Neither length can be negative, so a sum near zero means that both segments are points.
    if (IsZero(first + second)) {
        Log::Write(LogLevel::Error, IsZero(c.x - a.x) ? "ABCD是同一个点！" : "AB是一个点，CD是一个点，且AC不同！");
    } else if (IsZero(first)) {
        const bool inLine = IsZero(Cross(a - d, c - d));
        Log::Write(LogLevel::Error, inLine ? "A、B是一个点，且在CD线段上！" : "A、B是一个点，且不在CD线段上！");
    } else if (IsZero(second)) {
        const bool inLine = IsZero(Cross(d - b, a - b));
        Log::Write(LogLevel::Error, inLine ? "C、D是一个点，且在AB线段上！" : "C、D是一个点，且不在AB线段上！");
    }
    return IsZero(first);
}

}  // namespace

Vec2 Abs(Vec2 vector) {
    return glm::abs(vector);
}

Vec3 Abs(Vec3 vector) {
    return glm::abs(vector);
}

float SqrDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}

float SqrDistance(Vec3 from, Vec3 to) {
    return glm::dot(to - from, to - from);
}

float DistancePoint2Line(Vec2 vector, Vec2 linePoint1, Vec2 linePoint2) {
    const Vec3 point{vector, 0};
    return glm::distance(point, NearestPointStrict({linePoint1, 0}, {linePoint2, 0}, point));
}

float DistancePoint2Line(Vec3 vector, Vec3 linePoint1, Vec3 linePoint2) {
    return glm::distance(vector, NearestPoint(linePoint1, linePoint2, vector));
}

float Angle(Vec3 vector1, Vec3 vector2) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    return glm::degrees(std::acos(Clamp(glm::dot(Normalized(vector1), Normalized(vector2)), -1.0f, 1.0f)));
}

int GetIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& intersection) {
    const float determinant = Cross(b - a, d - c);
    // The report comes first because a point segment also makes the determinant zero, and the
    // error would otherwise go unlogged.
    if (ReportPointSegment(a, b, c, d) || IsZero(determinant)) {
        return 0;
    }
    // Solves a + t(b - a) = c + s(d - c) for t and s. For A(0,0), B(2,2), C(0,2), D(2,0) the
    // determinant is -8 and both numerators are -4, so t = s = 0.5 and the segments cross at
    // (1,1).
    const float alongFirst = Cross(c - a, d - c) / determinant;
    const float alongSecond = Cross(c - a, b - a) / determinant;
    // Written for a result of -1 too, where the point may lie beyond the ends of AB; hence the
    // unclamped blend.
    intersection = LerpUnclamped(a, b, alongFirst);
    return IsBetween(alongFirst, 0, 1) && IsBetween(alongSecond, 0, 1) ? 1 : -1;
}

int GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2& intersection) {
    // Height is ignored, and the y of `intersection` receives a z coordinate.
    return GetIntersection(Vec2{a.x, a.z}, Vec2{b.x, b.z}, Vec2{c.x, c.z}, Vec2{d.x, d.z}, intersection);
}

bool IsInIntercept(Vec2 vector, Vec2 a, Vec2 b, Vec2 c) {
    if (IsZero(a.x - b.x)) {
        return IsBetween(vector.x, a.x, c.x);
    }
    if (IsZero(a.y - b.y)) {
        return IsBetween(vector.y, a.y, c.y);
    }
    // The cross product grows with the signed distance from AB. The point is inside when its value
    // lies between 0, on AB itself, and the value of `c`, whichever sign that has.
    return IsBetween(Cross(b - a, vector - a), 0, Cross(b - a, c - a));
}

// The strips along the three sides overlap in exactly the triangle, so the order of the corners
// does not matter.
bool IsInTriangle(Vec2 vector, Vec2 a, Vec2 b, Vec2 c) {
    return IsInIntercept(vector, a, b, c) && IsInIntercept(vector, a, c, b) && IsInIntercept(vector, b, c, a);
}

Vec2 Rotate(Vec2 orgin, Vec2 center, float angle) {
    if (SqrDistance(orgin, center) < 1e-10f) {
        return orgin;
    }
    const Vec2 arm = orgin - center;
    const float radians = glm::radians(angle);
    // With the centre at the origin, (1,0) turned by 90 gives (0,-1): the cosine term vanishes and
    // the sine term is {0,-1}.
    return center + arm * std::cos(radians) + Vec2{arm.y, -arm.x} * std::sin(radians);
}

float MoveTowardsAngle(float from, float to, float delta) {
    // The floored remainder lies from 0 to 360 whatever the sign: 350 to 10 gives 20, while 10 to
    // 350 gives 340, which becomes a turn of -20.
    const float around = glm::mod(to - from, 360.0f);
    const float turn = around > 180 ? around - 360 : around;
    // Within reach, `to` itself is returned. Otherwise the result is not wrapped: from 350 towards
    // 10 with a `delta` of 15 it is 365.
    return std::abs(turn) <= delta ? to : MoveTowards(from, from + turn, delta);
}

Vec2 MoveTowardsAngle(Vec2 from, Vec2 to, float delta) {
    return {MoveTowardsAngle(from.x, to.x, delta), MoveTowardsAngle(from.y, to.y, delta)};
}

Vec3 MoveTowardsAngle(Vec3 from, Vec3 to, float delta) {
    return {MoveTowardsAngle(Vec2{from}, Vec2{to}, delta), MoveTowardsAngle(from.z, to.z, delta)};
}

float SmoothStep(float x, float min, float max) {
    // A quarter of the way, t = 0.25, gives 0.0625 * 2.5 = 0.15625.
    return Hermite(0.0f, 1.0f, InverseLerp(min, max, x));
}

Vec2 SmoothStep(Vec2 x, float min, float max) {
    return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max)};
}

Vec3 SmoothStep(Vec3 x, float min, float max) {
    return {SmoothStep(Vec2{x}, min, max), SmoothStep(x.z, min, max)};
}

float Bounce(float x) {
    // The factor 1 - x shrinks the swings to nothing at x = 1, and the absolute value folds the
    // negative ones upwards.
    return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x));
}

Vec2 Bounce(Vec2 x) {
    return {Bounce(x.x), Bounce(x.y)};
}

Vec3 Bounce(Vec3 x) {
    return {Bounce(x.x), Bounce(x.y), Bounce(x.z)};
}

float Clerp(float start, float end, float delta) {
    float turn = end - start;
    if (std::abs(turn) > 180) {
        // One full turn is taken off, which finds the shorter way for angles up to 540 apart. From
        // 350 to 10 the turn of -340 becomes 20, so half way is 360.
        turn -= std::copysign(360.0f, turn);
    }
    return start + turn * delta;
}

Vec3 Clerp(Vec3 start, Vec3 end, float delta) {
    return {Clerp(start.x, end.x, delta), Clerp(start.y, end.y, delta), Clerp(start.z, end.z, delta)};
}

Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    // The direction has unit length, so the dot product is the distance along the line at which
    // the point projects.
    return lineStart + direction * glm::dot(point - lineStart, direction);
}

Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    const float along = glm::dot(point - lineStart, direction);
    // The limit is the segment's length, not 1, because `along` is a distance.
    return lineStart + direction * Clamp(along, 0.0f, glm::distance(lineStart, lineEnd));
}

bool Approx(float val, float about, float range) {
    // The bound is exclusive: a range of 0 does not match even equal values.
    return std::abs(val - about) < range;
}

bool Approx(Vec3 val, Vec3 about, float range) {
    return SqrDistance(val, about) < range * range;
}

}  // namespace Zanvo::MathfUtil
