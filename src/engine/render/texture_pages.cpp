/*
 * Finds or makes the place on the graphics card for each picture to be drawn. Sprites with SVG
 * source are rasterised at a stepped scale, padded and packed by Add onto shelves, which are rows
 * within shared pages; Textures get a mirror of their own instead. Regions point into pages
 * without owning them, so they hold only until Tidy clears the pages, which Generation reports.
 */
#include "engine/render/texture_pages.h"

#include "engine/core/per_engine.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr float kLargestRaster = 4000;
constexpr std::size_t kPageBytes = sizeof(Pixel) * kPageSize * kPageSize;

/// Repeats the edge pixels once all round, so that filtering never reaches a neighbour on the page.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        std::copy_n(row, bitmap.width, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(padded.width - 1, y) = row[bitmap.width - 1];
    }
    return padded;
}

/// Two pages, and room for a dozen pictures as large as the screen.
std::size_t Budget() {
    return 2 * kPageBytes + 12 * sizeof(Pixel) * Screen::Width() * Screen::Height();
}

}  // namespace

TexturePages::TexturePages() {
    // The textures need its context, and must go before it does.
    PerEngine<Gpu>();
}

// Works in steps of half an octave, a factor of about 1.41, relative to the screen's own scale. A
// ratio of 1.1 gives ceil(0.275 - 0.3) = 0 and is stretched from the exact raster; 1.2 gives
// ceil(0.526 - 0.3) = 1 and gets one 1.41 times as sharp. The clamp keeps the result between 1/8
// and 4 times the screen's scale.
float TexturePages::RasterScale(float shownScale) {
    constexpr float kStretchAllowed = 0.3f;
    const float screenScale = static_cast<float>(Screen::Width()) / Screen::kCanvasWidth;
    const float halfOctaves = std::ceil(2 * std::log2(shownScale / screenScale) - kStretchAllowed);
    return screenScale * std::exp2(Clamp(halfOctaves, -6.0f, 4.0f) / 2);
}

TexturePages::Shelf& TexturePages::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : shelves) {
        // Limits wasted height: a picture 40 high takes a shelf of 40 to 58 (40 * 5 / 4 + 8), if
        // there is width left.
        if (size.y <= shelf.height && shelf.height <= size.y * 5 / 4 + 8 &&
            shelf.next.x + size.x <= shelf.page->size.x) {
            return shelf;
        }
    }
    // A picture wider than a page or over 682 high gets a page of exactly its size, which it
    // fills, so no later picture lands there.
    if (size.x > kPageSize || size.y > kPageSize / 3) {
        // Pages are held by unique_ptr, so the raw pointers in shelves and regions survive growth
        // of the vector.
        return shelves.emplace_back(
            Shelf{pages.emplace_back(std::make_unique<GpuTexture>(size)).get(), {0, 0}, size.y});
    }
    // Rounding up to a multiple of 8, as 41 to 48, lets pictures of slightly different heights
    // share the shelf.
    const int height = (size.y + 7) / 8 * 8;
    // The spare starts with height 0, so the first shelf makes the first page. Later, what is left
    // of the old page is given up for new shelves.
    if (spare.height < height) {
        spare = {pages.emplace_back(std::make_unique<GpuTexture>(glm::ivec2(kPageSize))).get(), {0, 0}, kPageSize};
    }
    shelves.push_back({spare.page, spare.next, height});
    spare.next.y += height;
    spare.height -= height;
    return shelves.back();
}

TextureRegion TexturePages::Add(const Bitmap& bitmap) {
    const glm::ivec2 size{bitmap.width, bitmap.height};
    // The 2 makes room for the border from Padded; the region below starts one pixel in and leaves
    // that border out.
    Shelf& shelf = ShelfFor(size + 2);
    shelf.page->Upload(shelf.next, Padded(bitmap));
    const Vec2 topLeft = Vec2(shelf.next + 1) / Vec2(shelf.page->size);
    const Vec2 bottomRight = Vec2(shelf.next + 1 + size) / Vec2(shelf.page->size);
    shelf.next.x += size.x + 2;
    // Page rows run downwards, so the picture's bottom, which goes into min, has the larger v.
    return {shelf.page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

TextureRegion TexturePages::White() {
    if (!white) {
        white = Add(Bitmap(1, 1, Pixel::From(Color::White())));
    }
    return *white;
}

TextureRegion TexturePages::RegionOf(const Sprite& sprite, float shownScale) {
    if (sprite.texture) {
        return RegionOf(*sprite.texture);
    }
    const float scale = std::min(RasterScale(shownScale), kLargestRaster / std::max(sprite.size.x, sprite.size.y));
    std::map<float, TextureRegion>& known = rasters[sprite.GetHandle()];
    // Takes the least sharp raster that is at least sharp enough, unless it is 1.5 times the scale
    // or more. One step up, at 1.41, is therefore reused, but two steps, at 2, are not.
    if (const auto sharper = known.lower_bound(scale); sharper != known.end() && sharper->first < scale * 1.5f) {
        return sharper->second;
    }
    // Whole pixels across; what the last row has left over of its pixel is cut off again below.
    const int width = std::max(RoundAwayFromZero(sprite.size.x * scale), 1);
    const std::optional<Bitmap> bitmap = Bitmap::FromSvg(sprite.svg, width, 0);
    if (!bitmap) {
        throw std::runtime_error(fmt::format("cannot rasterise {}", sprite.ResourcePath()));
    }
    TextureRegion region = Add(*bitmap);
    const float height = sprite.size.y * static_cast<float>(width) / sprite.size.x;
    // If the sprite covers 16.5 rows of a bitmap 17 high, the bottom edge ends up 16.5 / 17 of the
    // way down from the top.
    region.uv.min.y = Lerp(region.uv.max.y, region.uv.min.y, height / static_cast<float>(bitmap->height));
    return known[scale] = region;
}

GpuTexture& TexturePages::MirrorOf(const Texture& texture) {
    Mirror& mirror = mirrors[texture.GetHandle()];
    if (!mirror.texture || mirror.version != texture.Version()) {
        // Assigning the new mirror destroys the GpuTexture that earlier regions point to, so the
        // Gpu is flushed before that.
        PerEngine<Gpu>().Flush();
        mirror = {std::make_unique<GpuTexture>(glm::ivec2(texture.Width(), texture.Height())), texture.Version()};
        mirror.texture->Upload({0, 0}, texture.Pixels());
    }
    return *mirror.texture;
}

void TexturePages::Tidy() {
    std::erase_if(mirrors, [](const auto& entry) { return !entry.first.IsAlive(); });
    // Shelves, rasters, white and spare all refer to pages and must be emptied along with them.
    // Mirrors stay, as they own their textures and Bytes does not count them.
    if (std::exchange(screenWidth, Screen::Width()) != Screen::Width() || Bytes() > Budget()) {
        pages.clear();
        shelves.clear();
        rasters.clear();
        white.reset();
        spare = {};
        ++generation;
    }
}

std::size_t TexturePages::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages) {
        bytes += page->Bytes();
    }
    return bytes;
}

}  // namespace engine
