/*
 * Moves pictures between encoded files and memory through SDL and SDL_image. Decoding and SVG
 * drawing both wrap the bytes in a read-only stream and pass the loaded surface to one helper,
 * which converts it to the byte layout of Pixel. Encoding lends the bitmap's own pixels to SDL and
 * writes the PNG into a string. A picture that cannot be loaded comes back as an empty optional,
 * while a failed encoding throws.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "engine/core/math.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Owns `loaded` from here on and frees it on every path. Null, a failed conversion and a zero
// width all give no bitmap.
std::optional<Bitmap> Take(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface || surface->w == 0) {
        return std::nullopt;
    }
    Bitmap bitmap(surface->w, surface->h);
    // Rows are copied one at a time because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

// Clamps before the cast, as a float outside the byte's range has no defined conversion, and
// rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color::FromRgba(std::uint32_t{r} << 24 | g << 16 | b << 8 | a);
}

// Adding 127 rounds the division to nearest: 201 at alpha 128 is 25728, and (25728 + 127) / 255
// gives 101.
Pixel Pixel::Premultiplied() const {
    const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Reading(bytes);
    // The 0 leaves closing the stream to `stream`; a 1 would close it twice.
    return Take(stream ? IMG_Load_RW(stream.get(), 0) : nullptr);
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const Stream stream = Reading(svg);
    return Take(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string bytes(pixels.size() * 5 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    // The stream's position is the length of the PNG, so the unused room is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

}  // namespace engine
