#pragma once

#include "engine/render/gif_decoder.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(PLAYSTATE, ONCE, LOOP);

/// Plays an animated GIF on a raw image, or else on a sprite renderer, at a steady number of frames a second.
class GIFPlay : public Component {
public:
    static void Describe(Type<GIFPlay>& type);

    /// Does nothing while playing, or without frames.
    void Play();
    /// Keeps the place in the film.
    void Pause();
    /// Back to the first frame; the frame shown stays.
    void Stop();
    bool IsPlayer() const { return isPlayer; }

    /// The frames shown since the start of this run through the film.
    int FrameIndex() const { return frameIndex; }
    int FrameCount() const { return gifFrames ? gifFrames->FrameCount() : 0; }

    Ref<ui::RawImage> image;
    Ref<SpriteRenderer> renderer;
    bool autoPlay = true;
    PLAYSTATE state = PLAYSTATE::LOOP;
    /// Frames a second; the delays in the file are not used. At 0 the first frame stays.
    int frameCount = 21;
    /// The path of a .gif file.
    std::string gifFileName = "GIFImg/test1";
    /// Keeps a texture for each frame, rather than drawing one over for each.
    bool cacheTextures = true;

private:
    void Start() override;

    Routine Playback();
    void ShowNextFrame();

    int frameIndex = 0;
    bool isPlayer = false;
    float frameSecond = 0.045f;
    std::optional<GifDecoder> gifFrames;
    /// What the renderer shows.
    std::unique_ptr<Sprite> frameSprite;
};

}  // namespace Zanvo
