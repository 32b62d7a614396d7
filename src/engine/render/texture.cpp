/*
 * Decodes picture files into textures and edits their pixels, raising a version with each change
 * so that TexturePages can tell when its copy is stale.
 */
#include "engine/render/texture.h"

#include "engine/core/files.h"

namespace engine {
namespace {

std::unique_ptr<Asset> LoadTexture(const std::filesystem::path& file) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(ReadFile(file).value_or(""));
    if (!bitmap) {
        throw std::runtime_error("not a picture");
    }
    return std::make_unique<Texture>(std::move(*bitmap));
}

}  // namespace

const FileFormat& Texture::OwnFormat() {
    static const FileFormat format{{".png", ".jpg"}, LoadTexture};
    return format;
}

void Texture::SetPixels(Bitmap pixels) {
    bitmap = std::move(pixels);
    ++version;
}

Color Texture::GetPixel(int x, int y) const {
    if (bitmap.pixels.empty()) {
        return Color::Clear();
    }
    // Rows are stored from the top down, so in a picture 4 pixels high y = 0 reads row 3.
    return bitmap.At(std::clamp(x, 0, Width() - 1), Height() - 1 - std::clamp(y, 0, Height() - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    // A point outside changes neither the pixels nor the version.
    if (x >= 0 && x < Width() && y >= 0 && y < Height()) {
        bitmap.At(x, Height() - 1 - y) = Pixel::From(color);
        ++version;
    }
}

}  // namespace engine
