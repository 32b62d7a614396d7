#pragma once

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace engine {

/// A sprite's pixels are canvas pixels; this many make a world unit.
inline constexpr float kPixelsPerUnit = 100;

/// A picture to draw: an SVG file, rasterised as sharp as it is shown, or a texture.
class Sprite : public Asset {
public:
    static const FileFormat& OwnFormat();

    /// Reads the size, `data-pivot` and `data-border` off the root element.
    explicit Sprite(std::string svg);
    explicit Sprite(std::shared_ptr<const Texture> texture);

    Vec2 size{};
    /// In fractions from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The left, top, right and bottom edges that slicing does not stretch.
    Vec4 border{};

    /// One of these two is set.
    std::string svg;
    std::shared_ptr<const Texture> texture;
};

/// The sprites of one folder, by name.
class SpriteAtlas : public Asset {
public:
    static const FileFormat& OwnFormat();

    /// Empty when there is none of that name.
    Ref<Sprite> GetSprite(std::string_view name) const;
};

}  // namespace engine
