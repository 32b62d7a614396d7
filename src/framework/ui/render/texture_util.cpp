/*
 * Fills, overlays and crops whole textures. Texture::GetPixel counts rows from the bottom and
 * Bitmap::At from the top, so rows are turned over with height - 1 - row wherever the two meet.
 * Changes are gathered in a Bitmap and handed over at once.
 */
#include "framework/ui/render/texture_util.h"

namespace Zanvo::TextureUtil {
namespace {

bool IsVisible(const Texture& texture, int x, int y) {
    return std::abs(texture.GetPixel(x, y).a) > 1e-6f;
}

/// The first and last index in 0..count for which `visible` holds; the whole range when it never does.
template <class Visible>
std::pair<int, int> VisibleSpan(int count, Visible visible) {
    int first = 0;
    while (first < count && !visible(first)) {
        ++first;
    }
    // Nothing visible, so the whole range is returned. This also covers a count of 0, which gives
    // an end of -1.
    if (first == count) {
        return {0, count - 1};
    }
    int last = count - 1;
    // Needs no lower bound, as `first` is known to be visible and stops it. With 2 to 5 visible
    // out of 8, the result is 2 and 5.
    while (!visible(last)) {
        --last;
    }
    return {first, last};
}

}  // namespace

Texture& ClearWithColor(Texture& texture, Color color) {
    texture.SetPixels(Bitmap(texture.Width(), texture.Height(), Pixel::From(color)));
    return texture;
}

Texture& DrawTextureTrans(int x, int y, int width, int height, Texture& orgin, const Texture& draw) {
    // Blending into a copy leaves `orgin` unchanged while its pixels are still being read.
    Bitmap blended = orgin.Pixels();
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int column = x + i;
            const int row = y + j;
            // Parts of the overlay beyond the edges are skipped, so x and y may be negative.
            if (column < 0 || column >= orgin.Width() || row < 0 || row >= orgin.Height()) {
                continue;
            }
            const Color source = draw.GetPixel(i, j);
            const Color below = orgin.GetPixel(column, row);
            // White at alpha 0.25 over black gives 0.25 in red, green and blue.
            blended.At(column, orgin.Height() - 1 - row) = Pixel::From(source * source.a + below * (1 - source.a));
        }
    }
    orgin.SetPixels(std::move(blended));
    return orgin;
}

std::shared_ptr<Texture> ClipBlank(const Texture& orgin) {
    const int width = orgin.Width();
    const int height = orgin.Height();
    // Without pixels the spans below would have no valid start.
    if (width == 0 || height == 0) {
        return nullptr;
    }
    const auto columnVisible = [&](int x) {
        for (int y = 0; y < height; ++y) {
            if (IsVisible(orgin, x, y)) {
                return true;
            }
        }
        return false;
    };
    const auto rowVisible = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (IsVisible(orgin, x, y)) {
                return true;
            }
        }
        return false;
    };
    const auto [left, right] = VisibleSpan(width, columnVisible);
    const auto [bottom, top] = VisibleSpan(height, rowVisible);
    // Both ends are included, hence the 1: columns 2 to 5 make a width of 4.
    Bitmap crop(right - left + 1, top - bottom + 1);
    for (int y = 0; y < crop.height; ++y) {
        for (int x = 0; x < crop.width; ++x) {
            // Both sides are turned over, each by its own height. With height 8 and visible rows 2
            // to 5, y = 0 copies bitmap row 5 into crop row 3.
            crop.At(x, crop.height - 1 - y) = orgin.Pixels().At(left + x, height - 1 - (bottom + y));
        }
    }
    return std::make_shared<Texture>(std::move(crop));
}

}  // namespace Zanvo::TextureUtil
