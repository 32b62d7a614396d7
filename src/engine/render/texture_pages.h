#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/gpu.h"

namespace engine {

class Sprite;
class Texture;

/// A picture's place on the graphics card.
struct TextureRegion {
    const GpuTexture* texture = nullptr;
    /// `min` is the picture's bottom left corner.
    Rect uv;
};

/// Packs rasterised sprites and glyphs into shared pages, and mirrors Textures. Internal to the engine.
class TexturePages {
public:
    TexturePages();

    /// The scale to rasterise at for something shown at `shownScale` pixels per canvas pixel: exact at the screen's own
    /// scale and in coarse steps around it, so that a tween does not rasterise on every frame.
    static float RasterScale(float shownScale);

    TextureRegion Add(const Bitmap& bitmap);
    TextureRegion White();
    TextureRegion RegionOf(const Sprite& sprite, float shownScale);
    TextureRegion RegionOf(const Texture& texture) { return {&MirrorOf(texture), {{0, 1}, {1, 0}}}; }
    GpuTexture& MirrorOf(const Texture& texture);

    /// Between frames: forgets everything when the screen has changed size, or the pages have grown too many.
    void Tidy();
    /// Changes when the regions handed out so far become invalid.
    unsigned Generation() const { return generation; }
    std::size_t Bytes() const;

private:
    /// A row of pictures of about one height.
    struct Shelf {
        GpuTexture* page;
        glm::ivec2 next;
        int height;
    };

    struct Mirror {
        std::unique_ptr<GpuTexture> texture;
        unsigned version = 0;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<std::unique_ptr<GpuTexture>> pages;
    std::vector<Shelf> shelves;
    /// The unused rest of the newest shared page.
    Shelf spare{};
    std::optional<TextureRegion> white;
    std::unordered_map<Handle, std::map<float, TextureRegion>> rasters;
    std::unordered_map<Handle, Mirror> mirrors;
    int screenWidth = 0;
    unsigned generation = 0;
};

}  // namespace engine
