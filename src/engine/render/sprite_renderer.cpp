/*
 * Draws one sprite within LocalBounds, which are in world units around the pivot. Tiling takes
 * precedence over slicing, and slicing needs both an explicit size and a border.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Extends<TintedRenderer>().Field("sprite", &SpriteRenderer::sprite);
    type.Field("flipX", &SpriteRenderer::flipX).Field("flipY", &SpriteRenderer::flipY);
    type.Field("size", &SpriteRenderer::size).Field("tiled", &SpriteRenderer::tiled);
    type.Field("textureOffset", &SpriteRenderer::textureOffset).Field("material", &SpriteRenderer::sharedMaterial);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) {
        return {};
    }
    const Vec2 shown = size.value_or(sprite->size / kPixelsPerUnit);
    // A 200x100 pixel sprite with a centred pivot shows 2x1 units, from (-1, -0.5) to (1, 0.5).
    return {-sprite->pivot * shown, (1.0f - sprite->pivot) * shown};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) {
        return;
    }
    const Paint paint{Tint(), shader};
    if (flipX || flipY) {
        // Scaling by -1 in the object's own space mirrors the picture about its origin, where the
        // pivot lies, so the bounds passed below stay unflipped.
        painter.SetTransform(glm::scale(Owner().WorldMatrix(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    }
    if (tiled) {
        const Vec2 shift = sharedMaterial ? sharedMaterial->GetTextureOffset(Material::kMainTex) : Vec2{};
        painter.DrawTiled(*sprite, LocalBounds(), paint, 1 / kPixelsPerUnit, textureOffset + shift);
    } else if (size && sprite->border != Vec4{}) {
        painter.DrawSliced(*sprite, LocalBounds(), paint, 1 / kPixelsPerUnit);
    } else {
        painter.DrawSprite(sprite.Get(), LocalBounds(), paint);
    }
}

}  // namespace engine
