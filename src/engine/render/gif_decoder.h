#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace engine {

/// A .gif file as it stands.
class GifFile : public Asset {
public:
    static const FileFormat& OwnFormat();

    std::string bytes;
};

/// Hands out the frames of an animated GIF one after another, each the whole picture as it then stands.
class GifDecoder {
public:
    struct Frame {
        std::shared_ptr<const Texture> texture;
        /// How long the file asks for it to be shown, in seconds.
        float delay = 0;
    };

    /// False, keeping no frames, for bytes that are not a GIF or a picture too large to hold. With `cacheTextures`
    /// each frame keeps a texture of its own; otherwise one texture is drawn over for each frame in turn.
    bool Load(std::string_view bytes, bool cacheTextures);
    int FrameCount() const { return static_cast<int>(frames.size()); }
    /// The frame after the last one handed out, from the first again after the last.
    Frame NextFrame();
    void Restart() { next = 0; }

private:
    struct Decoded {
        Bitmap pixels;
        float delay;
        std::shared_ptr<Texture> texture;
    };

    std::vector<Decoded> frames;
    std::shared_ptr<Texture> shared;
    std::size_t next = 0;
};

}  // namespace engine
