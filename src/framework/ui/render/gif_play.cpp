/*
 * Loads a GIF in Start and plays it with a routine that shows a frame, waits and repeats. Play
 * starts that routine, while Pause and Stop end it. frameIndex counts what has been shown and the
 * decoder keeps its own place, so Stop has to reset both.
 */
#include "framework/ui/render/gif_play.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Zanvo {

void GIFPlay::Describe(Type<GIFPlay>& type) {
    type.Extends<Component>();
    type.Field("image", &GIFPlay::image).Field("renderer", &GIFPlay::renderer);
    type.Field("autoPlay", &GIFPlay::autoPlay).Field("state", &GIFPlay::state);
    type.Field("frameCount", &GIFPlay::frameCount).Field("gifFileName", &GIFPlay::gifFileName);
    type.Field("cacheTextures", &GIFPlay::cacheTextures);
}

void GIFPlay::Start() {
    const Ref<GifFile> file = Resources::Load<GifFile>(gifFileName);
    if (!file) {
        Log::Warning("不能打开gif文件 \"{}\" 来自: {}", gifFileName, Owner().Name());
        return;
    }
    gifFrames.emplace();
    if (!gifFrames->Load(file->bytes, cacheTextures)) {
        // Without a decoder FrameCount is 0, which makes later calls to Play do nothing.
        gifFrames.reset();
        return;
    }
    // An endless wait after the first frame is what holds the picture still at 0.
    frameSecond = frameCount == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(frameCount);
    if (autoPlay) {
        Play();
    }
}

void GIFPlay::Play() {
    // The flag keeps a second routine from advancing the same decoder.
    if (isPlayer || FrameCount() == 0) {
        return;
    }
    isPlayer = true;
    StartRoutine(Playback());
}

void GIFPlay::Pause() {
    isPlayer = false;
    StopAllRoutines();
}

void GIFPlay::Stop() {
    isPlayer = false;
    frameIndex = 0;
    if (gifFrames) {
        gifFrames->Restart();
    }
    StopAllRoutines();
}

Routine GIFPlay::Playback() {
    for (;;) {
        // Checked before showing, so the last frame has had its full time when the run ends.
        if (frameIndex >= FrameCount()) {
            if (state == PLAYSTATE::ONCE) {
                Stop();
                co_return;
            }
            frameIndex = 0;
        }
        ShowNextFrame();
        ++frameIndex;
        co_await Seconds{frameSecond};
    }
}

void GIFPlay::ShowNextFrame() {
    const GifDecoder::Frame frame = gifFrames->NextFrame();
    if (image) {
        image->texture = frame.texture;
    } else if (renderer) {
        // One sprite is made on first use and then updated with each frame's texture and size.
        if (!frameSprite) {
            frameSprite = std::make_unique<Sprite>(frame.texture);
        }
        frameSprite->texture = frame.texture;
        frameSprite->size = {frame.texture->Width(), frame.texture->Height()};
        // The renderer gets a plain pointer and frameSprite stays the owner, so the sprite must
        // not be replaced while it is shown.
        renderer->sprite = frameSprite.get();
    }
}

}  // namespace Zanvo
