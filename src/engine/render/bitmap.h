#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A colour as it is stored in a picture.
struct Pixel {
    static Pixel From(Color color);
    Color ToColor() const;
    Pixel Premultiplied() const;
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels in memory, with straight alpha, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// From PNG or JPEG bytes.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Scaled to fit that size, keeping its proportions.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);

    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
