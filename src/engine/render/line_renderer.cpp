#include "engine/render/line_renderer.h"

#include "engine/render/texture_pages.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Vec2 LeftOf(Vec3 from, Vec3 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

/// A swell that runs from the first point to the last, on which the band is wider and paler.
struct Ripple {
    /// From one crest to the next, in world units.
    static constexpr float kLength = 1.5f;
    /// How much wider the band is at a crest, and narrower in a trough, as a fraction of its width.
    static constexpr float kSwell = 0.12f;
    /// How far the top of a crest is lightened toward white.
    static constexpr float kShine = 0.3f;

    /// None when the material has no "_WaveSpeed".
    Ripple(const Material* material, float now)
        : speed(material ? material->GetFloat(Material::kWaveSpeed) : 0), phase(speed * now) {}

    /// From -1 in a trough to 1 on a crest; 0 everywhere when there is no ripple.
    float At(float distance) const {
        return speed != 0 ? std::sin(distance * 2 * std::numbers::pi_v<float> / kLength - phase) : 0;
    }
    /// How far apart corners may lie and still show its curve, in world units.
    float Step() const { return speed != 0 ? kLength / 8 : std::numeric_limits<float>::infinity(); }

    float speed;
    float phase;
};

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    using Self = LineRenderer;
    type.Extends<TintedRenderer>().Field("points", &Self::points).Field("worldSpace", &Self::worldSpace);
    type.Field("width", &Self::width).Field("endWidth", &Self::endWidth).Field("endAlpha", &Self::endAlpha);
    type.Field("sprite", &Self::sprite).Field("tileLength", &Self::tileLength);
    type.Field("offset", &Self::offset).Field("scrollSpeed", &Self::scrollSpeed);
    type.Field("material", &Self::sharedMaterial);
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
    const Material* look = sharedMaterial.Get();
    const float speed = scrollSpeed + (look ? look->GetFloat(Material::kUvMoveSpeed) : 0);
    const float shift = glm::fract(offset - speed * Time::Elapsed());
    const Ripple ripple(look, Time::Elapsed());

    float travelled = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const float from = shift + travelled / repeat;
        travelled += glm::distance(Vec2(points[index - 1]), Vec2(points[index]));
        const float to = shift + travelled / repeat;
        // `at` is how far along the sprite, in repeats, and `tile` the repeat that the corner belongs to.
        const auto corner = [&](float at, int tile, float edge) {
            const float inSegment = (at - from) / (to - from);
            const float distance = (at - shift) * repeat;
            const float wave = ripple.At(distance);
            const Vec2 side = Lerp(SideAt(index - 1), SideAt(index), inSegment) *
                              Lerp(1.0f, endWidth, distance / total) * (1 + Ripple::kSwell * wave);
            const Color shade = Lerp(color, Color::White(), Ripple::kShine * std::max(wave, 0.0f));
            return Painter::Corner{Vec2(Lerp(points[index - 1], points[index], inSegment)) + side * width * edge,
                                   {at - static_cast<float>(tile), (edge + 1) / 2},
                                   shade.WithAlpha(color.a * Lerp(1.0f, endAlpha, distance / total))};
        };
        // A picture on a shared page cannot wrap round, so each repeat is a piece of its own.
        for (int tile = FloorToInt(from); static_cast<float>(tile) < to && to > from; ++tile) {
            const float start = std::max(static_cast<float>(tile), from);
            const float end = std::min(static_cast<float>(tile + 1), to);
            const int pieces = std::max(CeilToInt((end - start) * repeat / ripple.Step()), 1);
            for (int piece = 0; piece < pieces; ++piece) {
                const float a = Lerp(start, end, static_cast<float>(piece) / static_cast<float>(pieces));
                const float b = Lerp(start, end, static_cast<float>(piece + 1) / static_cast<float>(pieces));
                const std::array corners{corner(a, tile, -1), corner(b, tile, -1), corner(b, tile, 1),
                                         corner(a, tile, 1)};
                painter.DrawPolygon(picture, corners, shader);
            }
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
