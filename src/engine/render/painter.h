#pragma once

#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/scene/layers.h"

namespace engine {

class Sprite;
class Texture;
struct TextureRegion;

struct Paint {
    Color color;
    Shader shader = Shader::Plain;
};

/// What renderers draw with, for one camera. Shapes are given in the space set by SetTransform.
class Painter {
public:
    struct Corner {
        Vec2 position;
        /// The point of the picture, in fractions from its bottom left corner.
        Vec2 fraction;
        Color color;
    };

    /// What an enclosing canvas imposes on all that is drawn.
    struct Context {
        /// In the world.
        std::optional<Rect> clip;
        float alpha = 1;
        bool grey = false;
        /// May change the corners of each shape before it is drawn.
        Delegate<void(std::span<Corner>)> retouch;
    };

    Painter(const Rect& view, Vec2 pixelSize, LayerMask layers);

    void SetTransform(const Mat4& localToWorld);
    /// How many of the target's pixels one local unit covers.
    float PixelScale() const { return std::max(glm::length(toPixels[0]), glm::length(toPixels[1])); }
    bool Sees(Layer layer) const { return layers.Contains(layer); }

    /// The sprite, sharp enough to be shown at `size`; plain white without one.
    TextureRegion Picture(const Sprite* sprite, Vec2 size) const;

    /// A convex shape of up to eight corners.
    void DrawPolygon(const TextureRegion& picture, std::span<const Corner> corners, Shader shader) const;
    /// `part` says which fractions of the picture go to the corners of `area`.
    void DrawRect(const TextureRegion& picture, const Rect& area, const Paint& paint,
                  const Rect& part = {{0, 0}, {1, 1}}) const;
    void DrawSprite(const Sprite* sprite, const Rect& area, const Paint& paint) const;
    /// Stretches only what lies inside the sprite's border, one pixel of which covers `unit` local units.
    void DrawSliced(const Sprite& sprite, const Rect& area, const Paint& paint, float unit) const;
    /// The repeats start `offset` of a repeat to the left of and below the area's corner.
    void DrawTiled(const Sprite& sprite, const Rect& area, const Paint& paint, float unit, Vec2 offset = {}) const;
    void DrawTexture(const Texture& texture, const Rect& area, const Paint& paint) const;

    /// The nearest local point that falls on a pixel's corner, unless the transform turns things.
    Vec2 SnapToPixel(Vec2 point) const;

    Context context;

private:
    Vec2 WorldToPixels(Vec2 point) const { return (point - view.min) * zoom; }
    bool IsOutOfSight(const Rect& area) const;

    Rect view;
    Vec2 zoom;
    LayerMask layers;
    glm::mat3x2 toPixels{1};
};

}  // namespace engine
