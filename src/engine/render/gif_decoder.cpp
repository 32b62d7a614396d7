/*
 * Decodes a whole GIF in advance with giflib and then hands out its frames in a loop. Loading
 * paints each image over a running canvas and stores the full picture with its delay, either as a
 * texture or as plain pixels. In the second case, asking for a frame copies its pixels into one
 * shared texture. The asset itself holds just the file's bytes, which are decoded separately.
 */
#include "engine/render/gif_decoder.h"

#include <cstring>

#include <gif_lib.h>

#include "engine/core/files.h"

namespace engine {
namespace {

/// Larger pictures, or more pixels over all the frames, are refused rather than held.
constexpr long kMostPixels = 4096L * 4096;
// For pictures of 1024 by 1024 this allows 64 frames.
constexpr long kMostPixelsInAll = 64L * 1024 * 1024;

std::unique_ptr<Asset> LoadGif(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        throw std::runtime_error("cannot be read");
    }
    auto asset = std::make_unique<GifFile>();
    asset->bytes = std::move(*bytes);
    return asset;
}

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
};

// The input callback for giflib. It copies no more than is left, so a truncated file shows up as a
// short count; a negative request counts as zero rather than turning into a huge size.
int Read(GifFileType* gif, GifByteType* into, int wanted) {
    Reader& reader = *static_cast<Reader*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(wanted, 0)), reader.bytes.size() - reader.at);
    std::memcpy(into, reader.bytes.data() + reader.at, count);
    reader.at += count;
    return static_cast<int>(count);
}

struct Closer {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

/// Paints one image of the file over the picture so far, leaving out its transparent entries and what lies outside.
void Paint(Bitmap& canvas, const SavedImage& image, const ColorMapObject& palette, int transparent) {
    const GifImageDesc& place = image.ImageDesc;
    for (int y = 0; y < place.Height; ++y) {
        for (int x = 0; x < place.Width; ++x) {
            const int index = image.RasterBits[static_cast<std::size_t>(y) * place.Width + x];
            const int column = place.Left + x;
            const int row = place.Top + y;
            if (index == transparent || index >= palette.ColorCount || column >= canvas.width || row >= canvas.height) {
                continue;
            }
            const GifColorType color = palette.Colors[index];
            canvas.At(column, row) = {color.Red, color.Green, color.Blue, 255};
        }
    }
}

// Makes the image's rectangle fully transparent, cut off at the canvas's right and bottom edges.
void ClearArea(Bitmap& canvas, const GifImageDesc& place) {
    for (int y = place.Top; y < std::min(place.Top + place.Height, canvas.height); ++y) {
        for (int x = place.Left; x < std::min(place.Left + place.Width, canvas.width); ++x) {
            canvas.At(x, y) = {};
        }
    }
}

}  // namespace

const FileFormat& GifFile::OwnFormat() {
    static const FileFormat format{{".gif"}, LoadGif};
    return format;
}

// Old frames go first, so a failed load leaves the decoder empty.
bool GifDecoder::Load(std::string_view bytes, bool cacheTextures) {
    frames.clear();
    shared.reset();
    next = 0;
    // Declared before `gif`, which keeps a pointer to it and so must be destroyed first.
    Reader reader{bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&reader, Read, &error));
    // The order matters: the screen size is checked before DGifSlurp unpacks the images, and the
    // limit over all frames can be checked only afterwards, when the image count is known.
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0 || long{gif->SWidth} * gif->SHeight > kMostPixels ||
        DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount <= 0 ||
        long{gif->SWidth} * gif->SHeight * gif->ImageCount > kMostPixelsInAll) {
        return false;
    }
    Bitmap canvas(gif->SWidth, gif->SHeight);
    for (int index = 0; index < gif->ImageCount; ++index) {
        const SavedImage& image = gif->SavedImages[index];
        // An image's own palette wins over the file's. With neither, nothing is painted, yet the
        // frame is still kept with its delay.
        const ColorMapObject* palette = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        // These values stand for an image without a control block: no delay, no transparent entry
        // and nothing to undo.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), index, &control);
        // Must be taken before painting, since this mode puts the canvas back as it was.
        const Bitmap before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Bitmap();
        if (palette) {
            Paint(canvas, image, *palette, control.TransparentColor);
        }
        // The file counts in hundredths of a second, so 10 becomes 0.1.
        const float delay = static_cast<float>(control.DelayTime) / 100;
        if (cacheTextures) {
            frames.push_back({{}, delay, std::make_shared<Texture>(canvas)});
        } else {
            frames.push_back({canvas, delay, nullptr});
        }
        // Disposal comes after the frame is stored, so it changes only what the next image is
        // painted over.
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            ClearArea(canvas, image.ImageDesc);
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    if (!cacheTextures) {
        shared = std::make_shared<Texture>();
    }
    return true;
}

// Without frames, the result has a null texture and no delay. Without cached textures, every call
// returns the same texture, so a frame handed out earlier changes its picture too.
GifDecoder::Frame GifDecoder::NextFrame() {
    if (frames.empty()) {
        return {};
    }
    Decoded& frame = frames[next];
    next = (next + 1) % frames.size();
    if (frame.texture) {
        return {frame.texture, frame.delay};
    }
    shared->SetPixels(frame.pixels);
    return {shared, frame.delay};
}

}  // namespace engine
