#include "engine/render/line_renderer.h"

#include "engine/render/texture_pages.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Vec2 LeftOf(Vec3 from, Vec3 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    using Self = LineRenderer;
    type.Extends<TintedRenderer>().Field("points", &Self::points).Field("worldSpace", &Self::worldSpace);
    type.Field("width", &Self::width).Field("endWidth", &Self::endWidth).Field("endAlpha", &Self::endAlpha);
    type.Field("sprite", &Self::sprite).Field("tileLength", &Self::tileLength);
    type.Field("offset", &Self::offset).Field("scrollSpeed", &Self::scrollSpeed);
}

Vec2 LineRenderer::SideAt(std::size_t index) const {
    const Vec2 before = index > 0 ? LeftOf(points[index - 1], points[index]) : Vec2{};
    const Vec2 after = index + 1 < points.size() ? LeftOf(points[index], points[index + 1]) : Vec2{};
    const Vec2 middle = Normalized(before + after);
    // A mitre, cut short at sharp bends.
    return middle * 0.5f / std::max({glm::dot(middle, before), glm::dot(middle, after), 0.5f});
}

void LineRenderer::Draw(Painter& painter) {
    float total = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        total += glm::distance(Vec2(points[index - 1]), Vec2(points[index]));
    }
    if (!(total > 0) || !std::isfinite(total)) {
        return;
    }
    if (worldSpace) {
        painter.SetTransform(Mat4(1));
    }
    const TextureRegion picture = painter.Picture(sprite.Get(), {tileLength, width});
    const float repeat = tileLength > 0 ? tileLength : total;
    const float shift = glm::fract(offset + scrollSpeed * Time::Elapsed());

    float travelled = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const float from = shift + travelled / repeat;
        travelled += glm::distance(Vec2(points[index - 1]), Vec2(points[index]));
        const float to = shift + travelled / repeat;
        // A picture on a shared page cannot wrap round, so each repeat is a piece of its own.
        for (int tile = FloorToInt(from); static_cast<float>(tile) < to && to > from; ++tile) {
            const auto corner = [&](int end, float edge) {
                const float at = Clamp(static_cast<float>(tile + end), from, to);
                const float inSegment = (at - from) / (to - from);
                const float inLine = (at - shift) * repeat / total;
                const Vec2 side = Lerp(SideAt(index - 1), SideAt(index), inSegment) * Lerp(1.0f, endWidth, inLine);
                return Painter::Corner{Vec2(Lerp(points[index - 1], points[index], inSegment)) + side * width * edge,
                                       {at - static_cast<float>(tile), (edge + 1) / 2},
                                       color.WithAlpha(color.a * Lerp(1.0f, endAlpha, inLine))};
            };
            painter.DrawPolygon(picture, std::array{corner(0, -1), corner(1, -1), corner(1, 1), corner(0, 1)}, shader);
        }
    }
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Extends<LineRenderer>().Field("time", &TrailRenderer::time).Field("emitting", &TrailRenderer::emitting);
    type.Field("minDistance", &TrailRenderer::minDistance);
}

TrailRenderer::TrailRenderer() {
    endWidth = endAlpha = 0;
}

void TrailRenderer::Clear() {
    points.clear();
    births.clear();
}

void TrailRenderer::LateUpdate() {
    const float now = Time::Elapsed();
    while (!births.empty() && now - births.back() > time) {
        births.pop_back();
    }
    points.resize(births.size());
    const Vec3 head = Owner().Position();
    if (!emitting || (!points.empty() && points.front() == head)) {
        return;
    }
    if (points.size() >= 2 && glm::distance(points[0], points[1]) < minDistance) {
        points.front() = head;
        births.front() = now;
    } else {
        points.insert(points.begin(), head);
        births.insert(births.begin(), now);
    }
}

}  // namespace engine
