#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the world, its pivot on the object's origin.
class SpriteRenderer : public TintedRenderer, public MaterialUser {
public:
    static void Describe(Type<SpriteRenderer>& type);

    void Draw(Painter& painter) override;
    Rect LocalBounds() const override;

    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    /// In world units, in place of the sprite's own. A sprite with a border is sliced to it.
    std::optional<Vec2> size;
    bool tiled = false;
    /// How far a tiled sprite's repeats are shifted, in repeats, on top of its material's "_MainTex" offset.
    Vec2 textureOffset{};

    /// Its colour tinted by its material.
    Color Tint() const { return sharedMaterial ? color * sharedMaterial->Tint() : color; }
};

}  // namespace engine
