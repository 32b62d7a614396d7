#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the world, its pivot on the object's origin.
class SpriteRenderer : public TintedRenderer {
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
    /// How far a tiled sprite's repeats are shifted, in repeats.
    Vec2 textureOffset{};
};

}  // namespace engine
