/*
 * Turns markers into flat polygons for the painter. Outlines are broken into lines, each line is a
 * thin rectangle, and filled shapes become triangle fans; depth is dropped throughout. The view
 * component switches the painter to world coordinates and then lets each marker source in the
 * scene draw.
 */
#include "engine/render/gizmos.h"

#include "engine/render/texture_pages.h"
#include "engine/scene/scene.h"

namespace engine {

void Gizmos::DrawLine(Vec3 from, Vec3 to) const {
    const Vec2 way = Normalized(Vec2(to - from));
    // A unit vector across the line, divided by the scale, is half its thickness: at a PixelScale
    // of 50 the line is 0.04 units wide, whatever its length.
    const Vec2 side = Vec2(-way.y, way.x) / painter.PixelScale();
    const Painter::Corner corners[] = {{Vec2(from) - side, {0, 0}, color},
                                       {Vec2(to) - side, {1, 0}, color},
                                       {Vec2(to) + side, {1, 1}, color},
                                       {Vec2(from) + side, {0, 1}, color}};
    painter.DrawPolygon(painter.Picture(nullptr, {1, 1}), corners, Shader::Plain);
}

namespace {

// One corner every 7.5 degrees.
constexpr int kCircleCorners = 48;

// The corners go round the box from its minimum; in any other order the outline would cross
// itself.
std::array<Vec2, 4> BoxCorners(Vec3 center, Vec3 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    const Vec2 middle(center);
    return {middle - half, middle + Vec2(half.x, -half.y), middle + half, middle + Vec2(-half.x, half.y)};
}

std::array<Vec2, kCircleCorners> CircleCorners(Vec3 center, float radius) {
    std::array<Vec2, kCircleCorners> corners{};
    for (int index = 0; index < kCircleCorners; ++index) {
        const float angle = glm::two_pi<float>() * static_cast<float>(index) / kCircleCorners;
        corners[index] = Vec2(center) + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    return corners;
}

}  // namespace

void Gizmos::DrawCube(Vec3 center, Vec3 size) const {
    Fill(BoxCorners(center, size));
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size) const {
    DrawOutline(BoxCorners(center, size));
}

void Gizmos::DrawSphere(Vec3 center, float radius) const {
    Fill(CircleCorners(center, radius));
}

void Gizmos::DrawWireSphere(Vec3 center, float radius) const {
    DrawOutline(CircleCorners(center, radius));
}

// The remainder joins the last point to the first, which closes the shape.
void Gizmos::DrawOutline(std::span<const Vec2> points) const {
    for (std::size_t index = 0; index < points.size(); ++index) {
        DrawLine(Vec3(points[index], 0), Vec3(points[(index + 1) % points.size()], 0));
    }
}

/// A fan of triangles, since the painter takes no more than eight corners at once.
void Gizmos::Fill(std::span<const Vec2> points) const {
    // Every triangle shares the first point, so the points must go round a convex shape in order.
    // A circle's 48 corners make 46 triangles.
    const TextureRegion plain = painter.Picture(nullptr, {1, 1});
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        const Painter::Corner corners[] = {
            {points[0], {0, 0}, color}, {points[index], {0, 0}, color}, {points[index + 1], {0, 0}, color}};
        painter.DrawPolygon(plain, corners, Shader::Plain);
    }
}

void GizmoView::Draw(Painter& painter) {
    // Sources give world positions, so the transform of the view's own object must not apply.
    painter.SetTransform(Mat4(1));
    for (const Ref<GizmoSource>& source : Scene::FindComponents<GizmoSource>()) {
        // A new one for each source, so that a colour set by one does not carry over to the next.
        Gizmos gizmos(painter);
        source->OnDrawGizmos(gizmos);
    }
}

}  // namespace engine
