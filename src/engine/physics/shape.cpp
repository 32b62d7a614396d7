/*
 * Geometry for circles and closed outlines: building them, containment, meeting points and ray
 * hits. An empty outline marks a circle, and a circle without a positive radius is the empty
 * shape. Meet and Raycast first reject empty shapes and then choose a helper by kind, so the
 * helpers may count on shapes that enclose something. The setters refresh the bounds along with
 * the shape, which Meet relies on for its early rejection.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

struct Segment {
    Vec2 from;
    Vec2 to;

    Vec2 Span() const { return to - from; }

    // Projects the point on the segment: for (0,0) to (4,0) and the point (1,3) the fraction is 4
    // / 16, giving (1,0). A segment without length would divide by zero, so its start is returned.
    Vec2 ClosestTo(Vec2 point) const {
        const float lengthSquared = glm::dot(Span(), Span());
        return lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, Span()) / lengthSquared) : from;
    }

    /// How far along this segment, 0..1, the other crosses it.
    std::optional<float> Crossing(const Segment& other) const {
        // For (0,0) to (4,0) crossed by (1,-1) to (1,1), `turn` is 8, `here` 2 / 8 and `there` 4 /
        // 8, so the answer is 0.25. Zero means parallel, where no single crossing exists.
        const float turn = Cross(Span(), other.Span());
        if (turn == 0) {
            return std::nullopt;
        }
        const float here = Cross(other.from - from, other.Span()) / turn;
        const float there = Cross(other.from - from, Span()) / turn;
        return here >= 0 && here <= 1 && there >= 0 && there <= 1 ? std::optional(here) : std::nullopt;
    }
};

Segment EdgeOf(std::span<const Vec2> outline, std::size_t index) {
    return {outline[index], outline[index + 1 == outline.size() ? 0 : index + 1]};
}

// Compares squares to spare the root. Exactly at the distance counts as within, so shapes that
// just touch do meet.
bool IsWithin(Vec2 point, Vec2 center, float distance) {
    return glm::dot(point - center, point - center) <= distance * distance;
}

std::optional<Vec2> CirclesMeet(const Shape& first, const Shape& second) {
    const float reach = first.Radius() + second.Radius();
    if (!IsWithin(first.Center(), second.Center(), reach)) {
        return std::nullopt;
    }
    // Splits the line between the centres by the radii, so the point lies in both circles. With
    // radii 1 and 3 and centres 4 apart, it is a quarter of the way along.
    return Lerp(first.Center(), second.Center(), first.Radius() / reach);
}

std::optional<Vec2> CircleMeetsOutline(const Shape& circle, const Shape& polygon) {
    // Takes the first edge in reach, not the nearest one. A circle that reaches no edge can still
    // lie wholly inside, which the last line checks.
    for (std::size_t index = 0; index < polygon.Outline().size(); ++index) {
        const Vec2 closest = EdgeOf(polygon.Outline(), index).ClosestTo(circle.Center());
        if (IsWithin(closest, circle.Center(), circle.Radius())) {
            return closest;
        }
    }
    return polygon.Contains(circle.Center()) ? std::optional(circle.Center()) : std::nullopt;
}

std::optional<Vec2> OutlinesMeet(const Shape& first, const Shape& second) {
    for (std::size_t index = 0; index < first.Outline().size(); ++index) {
        const Segment edge = EdgeOf(first.Outline(), index);
        for (std::size_t other = 0; other < second.Outline().size(); ++other) {
            if (const std::optional<float> along = edge.Crossing(EdgeOf(second.Outline(), other))) {
                return Lerp(edge.from, edge.to, *along);
            }
        }
    }
    // Where no edges cross, one outline may still lie wholly inside the other, and then any one of
    // its corners is a shared point.
    if (second.Contains(first.Outline().front())) {
        return first.Outline().front();
    }
    return first.Contains(second.Outline().front()) ? std::optional(second.Outline().front()) : std::nullopt;
}

std::optional<Shape::RayHit> RaycastCircle(const Shape& circle, Vec2 origin, Vec2 direction, float length) {
    const Vec2 toCenter = circle.Center() - origin;
    // As `direction` is a unit vector, this is how far the ray's line passes from the centre. With
    // radius 5 and the centre 10 ahead and 3 aside, half the chord is 4 and the hit comes at 6.
    const float miss = Cross(direction, toCenter);
    const float halfChordSquared = circle.Radius() * circle.Radius() - miss * miss;
    if (halfChordSquared < 0) {
        return std::nullopt;
    }
    const float distance = glm::dot(direction, toCenter) - std::sqrt(halfChordSquared);
    // Raycast has dealt with origins inside, so a negative distance means that the circle lies
    // behind the ray.
    if (distance < 0 || distance > length) {
        return std::nullopt;
    }
    return Shape::RayHit{distance, Normalized(direction * distance - toCenter)};
}

std::optional<Shape::RayHit> RaycastOutline(const Shape& polygon, Vec2 origin, Vec2 direction, float length) {
    const Segment ray{origin, origin + direction * length};
    std::optional<Shape::RayHit> nearest;
    for (std::size_t index = 0; index < polygon.Outline().size(); ++index) {
        const Segment edge = EdgeOf(polygon.Outline(), index);
        const std::optional<float> along = ray.Crossing(edge);
        if (along && (!nearest || *along * length < nearest->distance)) {
            const Vec2 normal = Normalized(Vec2(edge.Span().y, -edge.Span().x));
            // An outline may run either way round, so the normal is flipped where needed to face
            // against the ray.
            nearest = {*along * length, glm::dot(normal, direction) < 0 ? normal : -normal};
        }
    }
    return nearest;
}

}  // namespace

void Shape::SetCircle(Vec2 circleCenter, float circleRadius) {
    outline.clear();
    center = circleCenter;
    radius = circleRadius;
    bounds = {center - radius, center + radius};
}

void Shape::SetOutline(std::span<const Vec2> points, const Mat4& transform) {
    // Clears the last outline and leaves an empty shape, which is what remains with fewer than
    // three points. Column 3 of the transform is its translation; columns 0 and 1 carry the turn
    // and scale of the axes.
    SetCircle(transform[3], 0);
    if (points.size() >= 3) {
        for (const Vec2 point : points) {
            outline.push_back(center + Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y);
        }
        FitBoundsToOutline();
    }
}

// Projects each point on the frame's two axes: from an origin of (1,0) turned by 90 degrees, (1,2)
// becomes (2,0). `other` must be a different shape, since the outline here is cleared before the
// other's is read.
void Shape::SetRelative(const Shape& other, Vec2 origin, float radians) {
    const Vec2 right(std::cos(radians), std::sin(radians));
    const auto toFrame = [&](Vec2 point) {
        return Vec2(glm::dot(right, point - origin), Cross(right, point - origin));
    };
    SetCircle(toFrame(other.center), other.radius);
    std::ranges::transform(other.outline, std::back_inserter(outline), toFrame);
    FitBoundsToOutline();
}

void Shape::FitBoundsToOutline() {
    if (!outline.empty()) {
        // Starts from a corner because the centre, which the bounds held until now, may lie
        // outside the outline. Circles keep the bounds that SetCircle gave them.
        bounds = {outline.front(), outline.front()};
    }
    for (const Vec2 point : outline) {
        bounds = bounds.Union({point, point});
    }
}

bool Shape::IsCloseTo(const Shape& other, float tolerance) const {
    const auto isClose = [tolerance](Vec2 first, Vec2 second) { return IsWithin(first, second, tolerance); };
    // Corners are compared in order, so the same outline listed from another corner does not count
    // as close.
    return isClose(center, other.center) && std::abs(radius - other.radius) <= tolerance &&
           std::ranges::equal(outline, other.outline, isClose);
}

bool Shape::Contains(Vec2 point) const {
    if (IsCircle()) {
        return !IsEmpty() && IsWithin(point, center, radius);
    }
    // Counting turns round the point, rather than crossings, keeps solid the places where a beam crosses itself.
    int winding = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Segment edge = EdgeOf(outline, index);
        const float side = Cross(edge.Span(), point - edge.from);
        // Taking one end of the height range and not the other counts a corner level with the
        // point once, not twice. For the point (1,1) in an anticlockwise square from (0,0) to
        // (2,2), the right edge adds 1 and the left adds nothing.
        winding += edge.from.y <= point.y && edge.to.y > point.y && side > 0;
        winding -= edge.from.y > point.y && edge.to.y <= point.y && side < 0;
    }
    return winding != 0;
}

std::optional<Vec2> Shape::Meet(const Shape& other) const {
    if (IsEmpty() || other.IsEmpty() || !bounds.Overlaps(other.bounds)) {
        return std::nullopt;
    }
    if (IsCircle()) {
        return other.IsCircle() ? CirclesMeet(*this, other) : CircleMeetsOutline(*this, other);
    }
    return other.IsCircle() ? CircleMeetsOutline(other, *this) : OutlinesMeet(*this, other);
}

std::optional<Shape::RayHit> Shape::Raycast(Vec2 origin, Vec2 direction, float length) const {
    if (IsEmpty()) {
        return std::nullopt;
    }
    if (Contains(origin)) {
        return RayHit{0, -direction};
    }
    return (IsCircle() ? RaycastCircle : RaycastOutline)(*this, origin, direction, length);
}

}  // namespace engine
