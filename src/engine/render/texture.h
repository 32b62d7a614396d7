#pragma once

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A picture with a fixed number of pixels: a PNG or JPEG file, one made in code, or what a camera draws into.
class Texture : public Asset {
public:
    static const FileFormat& OwnFormat();

    Texture() = default;
    explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const { return bitmap; }
    void SetPixels(Bitmap pixels);

    /// Counted from the bottom left. Outside the picture, reading gives the nearest pixel and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Changes with the pixels.
    unsigned Version() const { return version; }

private:
    Bitmap bitmap;
    unsigned version = 0;
};

}  // namespace engine
