/*
 * Turns shapes given in local space into clipped, coloured polygons in the target's pixels and
 * queues them on the sprite batcher. The rectangle, sliced and tiled forms only work out areas and
 * picture fractions; they all end in DrawPolygon. The transform set last and the public context
 * apply to each shape at the moment it is drawn, so both must be in place beforehand.
 */
#include "engine/render/painter.h"

#include "engine/core/per_engine.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_pages.h"

namespace engine {
namespace {

using Corner = Painter::Corner;

/// Eight corners, and one more for each edge that clips them.
struct Polygon {
    // Throws std::out_of_range at a thirteenth corner rather than writing past the array.
    void Add(const Corner& corner) { corners.at(count++) = corner; }

    std::array<Corner, 12> corners;
    std::size_t count = 0;
};

/// The part of the polygon whose coordinate along `axis`, times `side`, is at least the limit's.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    // Walks the edges once, keeping corners inside the limit and adding one where an edge crosses
    // it. A convex polygon therefore grows by at most one corner a cut, and an empty one stays
    // empty.
    Polygon kept;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const Corner& from = polygon.corners[index];
        const Corner& to = polygon.corners[(index + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) {
            kept.Add(from);
        }
        // A corner exactly on the limit gives a product of 0, so it is kept once and not added
        // again as a crossing. With depths 3 and -1, t is 3 / 4, three quarters of the way along
        // the edge.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.fraction, to.fraction, t),
                      Lerp(from.color, to.color, t)});
        }
    }
    return kept;
}

Pixel Blendable(Color color, Shader shader) {
    Pixel pixel = Pixel::From(color).Premultiplied();
    // Alpha is dropped only after premultiplying, so a faded additive colour still adds less
    // light.
    pixel.a = shader == Shader::Additive ? 0 : pixel.a;
    return pixel;
}

}  // namespace

Painter::Painter(const Rect& view, Vec2 pixelSize, LayerMask layers)
    : view(view), zoom(pixelSize / view.Size()), layers(layers) {}

void Painter::SetTransform(const Mat4& localToWorld) {
    // The axes are directions, so they are only scaled; the origin is a point and also has the
    // view's corner subtracted. Depth is dropped.
    toPixels = {Vec2(localToWorld[0]) * zoom, Vec2(localToWorld[1]) * zoom, WorldToPixels(localToWorld[3])};
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    // Besides turned axes, this rules out a scale of 0, by which the last line would divide.
    if (toPixels[0].y != 0 || toPixels[0].x == 0 || toPixels[1].y == 0) {
        return point;
    }
    const Vec2 pixel = toPixels * Vec3(point, 1);
    // The shift is found in pixels and divided back into local units: at 100 pixels a unit, a
    // point on pixel 12.3 moves by -0.3 / 100 = -0.003.
    return point + (glm::round(pixel) - pixel) / Vec2(toPixels[0].x, toPixels[1].y);
}

bool Painter::IsOutOfSight(const Rect& area) const {
    const Rect visible = context.clip ? context.clip->Intersection(view) : view;
    // The size of the upright box around the possibly turned area. At 100 pixels a unit, a 2 by 1
    // area turned a quarter covers 100 by 200 pixels.
    const Vec2 extent = glm::abs(toPixels[0] * area.Width()) + glm::abs(toPixels[1] * area.Height());
    const Rect covered = Rect::Around(toPixels * Vec3(area.Center(), 1), extent);
    return covered.IsEmpty() || !covered.Overlaps({WorldToPixels(visible.min), WorldToPixels(visible.max)});
}

TextureRegion Painter::Picture(const Sprite* sprite, Vec2 size) const {
    auto& pages = PerEngine<TexturePages>();
    if (!sprite) {
        return pages.White();
    }
    const Vec2 stretch = glm::abs(size) / sprite->size;
    // The more stretched direction decides, so the picture is sharp enough in both. A 1 by 1
    // sprite shown at 2 by 0.5, at 100 pixels a unit, asks for 200.
    return pages.RegionOf(*sprite, PixelScale() * std::max(stretch.x, stretch.y));
}

void Painter::DrawPolygon(const TextureRegion& picture, std::span<const Corner> corners, Shader shader) const {
    Polygon polygon;
    for (const Corner& corner : corners) {
        polygon.Add(corner);
    }
    const std::span<Corner> given = std::span(polygon.corners).first(polygon.count);
    // Runs before the transform, so it sees local positions and colours not yet faded. It can
    // change corners but not their number.
    context.retouch(given);
    for (Corner& corner : given) {
        corner.position = toPixels * Vec3(corner.position, 1);
    }
    // Clipping here rather than on the card keeps a scrolling list in the same batch as the rest.
    for (int axis = 0; context.clip && axis < 2; ++axis) {
        // Each cut works on what the last one left. The side of -1 turns the test round for the
        // upper limit, so that what lies below it is kept.
        polygon = Cut(polygon, axis, WorldToPixels(context.clip->min)[axis], 1);
        polygon = Cut(polygon, axis, WorldToPixels(context.clip->max)[axis], -1);
    }
    std::array<GpuVertex, std::tuple_size_v<decltype(polygon.corners)>> vertices;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const Corner& corner = polygon.corners[index];
        // The context's alpha goes in before premultiplying, so that it fades additive shapes too,
        // whose final alpha is 0.
        const Pixel color = Blendable(corner.color.WithAlpha(corner.color.a * context.alpha), shader);
        vertices[index] = {corner.position, picture.uv.At(corner.fraction), color, 0,
                           context.grey || shader == Shader::Grey};
    }
    PerEngine<Gpu>().Add(*picture.texture, std::span(vertices).first(polygon.count));
}

void Painter::DrawRect(const TextureRegion& picture, const Rect& area, const Paint& paint, const Rect& part) const {
    // The same corner of the unit square is looked up in both rectangles, which ties each corner
    // of the area to its point of the picture.
    const auto corner = [&](Vec2 at) { return Corner{area.At(at), part.At(at), paint.color}; };
    DrawPolygon(picture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, paint.shader);
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& area, const Paint& paint) const {
    // Tested first so that unseen sprites do not ask for a picture at all.
    if (paint.color.a > 0 && !IsOutOfSight(area)) {
        DrawRect(Picture(sprite, area.Size()), area, paint);
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, const Paint& paint, float unit) const {
    if (paint.color.a <= 0 || area.IsEmpty() || IsOutOfSight(area)) {
        return;
    }
    // The border holds left, top, right and bottom in x, y, z and w, while y runs upward here, so
    // the low side takes x and w.
    const Vec2 low{sprite.border.x, sprite.border.w};
    const Vec2 high{sprite.border.z, sprite.border.y};
    // Where the area is smaller than the borders, they give way.
    const Vec2 scale = glm::min(Vec2(unit), area.Size() / glm::max(low + high, Vec2(1)));
    // With borders of 10 and 10 at a unit of 1, an area 12 wide scales them by 12 / 20 = 0.6: each
    // gets 6 and the middle column vanishes.
    const std::array<Vec2, 4> edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> cuts{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    // Sharpness follows the unscaled border size, not the area, however far the middle is
    // stretched.
    const TextureRegion picture = Picture(&sprite, sprite.size * unit);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Missing borders and a squeezed-out middle give empty cells.
            if (!cell(edges).IsEmpty()) {
                DrawRect(picture, cell(edges), paint, cell(cuts));
            }
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, const Paint& paint, float unit, Vec2 offset) const {
    const Vec2 tile = sprite.size * unit;
    const TextureRegion picture = Picture(&sprite, tile);
    // With tiles 2 wide, an offset of 0.25 and an area from 0 to 5, the repeats start at -0.5 and
    // ceil(5.5 / 2) = 3 are needed. The first shows fractions 0.25 to 1, the last 0 to 0.75.
    const Vec2 start = area.min - glm::fract(offset) * tile;
    const glm::ivec2 counts = glm::ceil((area.max - start) / tile);
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 corner = start + tile * Vec2(column, row);
            const Rect cell = area.Intersection({corner, corner + tile});
            DrawRect(picture, cell, paint, {(cell.min - corner) / tile, (cell.max - corner) / tile});
        }
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& area, const Paint& paint) const {
    if (texture.Width() > 0 && texture.Height() > 0) {
        DrawRect(PerEngine<TexturePages>().RegionOf(texture), area, paint);
    }
}

}  // namespace engine
