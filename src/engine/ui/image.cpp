/*
 * Draws a sprite, a plain colour or a bare texture over an object's rectangle. For an image, Draw
 * first finds the area, then the fraction of it to show, and hands both to one painter call: a
 * radial sector comes before tiling, tiling before slicing, and a plain rectangle is the fallback.
 * Fractions of the area double as picture coordinates, so a partly filled image is cut off rather
 * than squeezed.
 */
#include "engine/ui/image.h"

#include <glm/gtc/constants.hpp>

#include "engine/render/texture_pages.h"

namespace engine::ui {

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>().Field("sprite", &Image::sprite).Field("preserveAspect", &Image::preserveAspect);
    type.Field("tiled", &Image::tiled).Field("pixelScale", &Image::pixelScale);
    type.Field("fillAmount", &Image::fillAmount).Field("fill", &Image::fill);
    type.Field("fillReversed", &Image::fillReversed);
}

void Image::SetNativeSize() {
    if (sprite) {
        Owner().SetSize(sprite->size);
    }
}

void Image::OnCreate() {
    // Zero size means "not given" only while the anchors coincide. With the anchors apart, a zero
    // delta is a rectangle stretched exactly between them, which must not be overwritten.
    if (Owner().SizeDelta() == Vec2{} && Owner().GetAnchors().min == Owner().GetAnchors().max) {
        SetNativeSize();
    }
}

void Image::Draw(const Painter& painter, const Paint& paint) {
    const Rect area = Area();
    if (area.IsEmpty() || fillAmount <= 0 || paint.color.a <= 0 || (preserveAspect && !sprite)) {
        return;
    }
    const Rect part = FilledPart();
    const Rect filled{area.At(part.min), area.At(part.max)};
    // A full radial fill falls through to the calls below, where FilledPart yields the whole area.
    if (fill == Fill::Radial && fillAmount < 1) {
        DrawSector(painter, area, paint);
    } else if (sprite && tiled) {
        painter.DrawTiled(*sprite, filled, paint, pixelScale);
    } else if (IsSliced()) {
        painter.DrawSliced(*sprite, filled, paint, pixelScale);
    } else {
        painter.DrawRect(painter.Picture(sprite.Get(), area.Size()), filled, paint, part);
    }
}

Rect Image::Area() const {
    const Rect area = Owner().LocalRect();
    if (!preserveAspect || !sprite) {
        return area;
    }
    const Vec2 room = area.Size() / sprite->size;
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 area has ratios 2 and
    // 4, and becomes 200 by 100. The result is laid around the pivot, which stays at the origin.
    const Vec2 size = sprite->size * std::min(room.x, room.y);
    return {-Owner().Pivot() * size, (1.0f - Owner().Pivot()) * size};
}

Rect Image::FilledPart() const {
    Rect part{{0, 0}, {1, 1}};
    const int axis = fill == Fill::Vertical ? 1 : 0;
    // A bar that has barely begun keeps its round ends.
    const float ends = IsSliced() ? (sprite->border[axis] + sprite->border[axis + 2]) * pixelScale : 0;
    // With borders of 10 and 10 at scale 1, a bar 100 long never shows less than 0.2, even at a
    // fillAmount of 0.05. An empty bar is not raised to that, since Draw has returned by then.
    const float amount = Clamp01(std::max(fillAmount, ends / Owner().Size()[axis]));
    if (fillReversed) {
        part.min[axis] = 1 - amount;
    } else {
        part.max[axis] = amount;
    }
    return part;
}

void Image::DrawSector(const Painter& painter, const Rect& area, const Paint& paint) const {
    const auto corner = [&](Vec2 fraction) { return Painter::Corner{area.At(fraction), fraction, paint.color}; };
    const auto onEdge = [&](float turns) {
        const float angle = turns * glm::two_pi<float>() * (fillReversed ? -1.0f : 1.0f);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component pushes the point out from the centre to the edge of the
        // unit square. An eighth of a turn gives about (0.71, 0.71), which lands on the corner (1,
        // 1).
        return corner(0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const TextureRegion picture = painter.Picture(sprite.Get(), area.Size());
    // An eighth of a turn never goes round a corner of the rectangle.
    constexpr float kStep = 1.0f / 8;
    for (float from = 0; from < fillAmount; from += kStep) {
        const std::array triangle{corner({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + kStep, fillAmount))};
        painter.DrawPolygon(picture, triangle, paint.shader);
    }
}

void RawImage::SetNativeSize() {
    if (texture) {
        Owner().SetSize({texture->Width(), texture->Height()});
    }
}

void RawImage::Draw(const Painter& painter, const Paint& paint) {
    if (texture) {
        painter.DrawTexture(*texture, Owner().LocalRect(), paint);
    }
}

}  // namespace engine::ui
