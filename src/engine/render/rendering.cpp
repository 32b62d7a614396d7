/*
 * Draws a frame: tidies the texture pages, clears the whole window, draws the cameras in turn and
 * lastly the overlay. The window and screenshots share this path and differ only in the target,
 * where null means the window. Each pass sets its target, queues its shapes and flushes them
 * before the next pass begins. A capture skips the frame and draws just the cameras that have
 * textures as targets.
 */
#include "engine/render/rendering.h"

#include "engine/core/per_engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/texture_pages.h"

namespace engine::Rendering {
namespace {

constexpr Color kBarColor = Color::FromRgba(0x2e1b1aff);

void Draw(const Camera& camera, GpuTexture* screen) {
    Gpu& gpu = PerEngine<Gpu>();
    if (camera.targetTexture) {
        gpu.SetTarget(&PerEngine<TexturePages>().MirrorOf(*camera.targetTexture), {0, 0}, camera.PixelSize());
    } else {
        gpu.SetTarget(screen, {Screen::Margin(), 0}, camera.PixelSize());
    }
    // A camera without a background leaves what earlier ones drew, so cameras can be stacked. A
    // texture is cleared regardless, or its previous picture would show through.
    if (camera.background || camera.targetTexture) {
        gpu.Clear(camera.background.value_or(Color::Clear()));
    }
    Painter painter(camera.View(), camera.PixelSize(), camera.cullingMask);
    PerEngine<DrawOrder>().DrawScene(painter);
    gpu.Flush();
}

struct Overlay {
    Multicast<Painter&> draw;
};

void DrawOverlay(GpuTexture* screen) {
    if (OnOverlay().IsEmpty()) {
        return;
    }
    PerEngine<Gpu>().SetTarget(screen, {Screen::Margin(), 0}, Screen::Size());
    // View and pixel size are equal, so one unit is one pixel.
    Painter painter({{}, Screen::Size()}, Screen::Size(), LayerMask::Everything());
    painter.SetTransform(Mat4(1));
    OnOverlay()(painter);
    PerEngine<Gpu>().Flush();
}

struct CameraQueue {
    // Refilled on every call, so a list handed out earlier changes with it.
    std::vector<const Camera*> cameras;
};

/// Those that draw into textures go first, since the others may show their work; then by depth.
const std::vector<const Camera*>& CamerasInTurn() {
    // False sorts before true, which puts cameras with a target texture first whatever their
    // depth.
    const auto turn = [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); };
    std::vector<const Camera*>& cameras = PerEngine<CameraQueue>().cameras;
    cameras.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        // Inserting after equals keeps cameras of the same depth in the order of Camera::All().
        cameras.insert(std::ranges::upper_bound(cameras, turn(camera.Get()), {}, turn), camera.Get());
    }
    return cameras;
}

void DrawAll(GpuTexture* screen) {
    Gpu& gpu = PerEngine<Gpu>();
    PerEngine<TexturePages>().Tidy();
    gpu.drawCalls = 0;
    // Covers the margins too, which the cameras leave untouched, so they keep the bar colour.
    gpu.SetTarget(screen, {0, 0}, Screen::WindowSize());
    gpu.Clear(kBarColor);
    for (const Camera* camera : CamerasInTurn()) {
        Draw(*camera, screen);
    }
    DrawOverlay(screen);
}

}  // namespace

void DrawToWindow() {
    DrawAll(nullptr);
}

Bitmap Screenshot() {
    // Must come before the texture, which needs the context that the Gpu makes if there is none.
    Gpu& gpu = PerEngine<Gpu>();
    GpuTexture picture(Screen::WindowSize());
    DrawAll(&picture);
    return gpu.Read(picture);
}

void Capture(const Camera& camera) {
    if (!camera.targetTexture) {
        throw std::logic_error("a camera needs a target texture to be captured");
    }
    // What the other cameras draw into textures may be in the picture, and is not drawn in a frame that is not shown.
    for (const Camera* other : CamerasInTurn()) {
        if (other != &camera && other->targetTexture) {
            Draw(*other, nullptr);
        }
    }
    // Comes last, when the textures it may show are up to date.
    Draw(camera, nullptr);
    // Copies the result from the card back into the texture's own pixels.
    camera.targetTexture->SetPixels(PerEngine<Gpu>().Read(PerEngine<TexturePages>().MirrorOf(*camera.targetTexture)));
}

Multicast<Painter&>& OnOverlay() {
    return PerEngine<Overlay>().draw;
}

void ReleasePictures() {
    if (TexturePages* pages = FindPerEngine<TexturePages>()) {
        pages->Tidy();
    }
}

Statistics Stats() {
    const TexturePages* pages = FindPerEngine<TexturePages>();
    // All zero while there are no texture pages.
    return pages ? Statistics{PerEngine<Gpu>().drawCalls, pages->Bytes()} : Statistics{};
}

}  // namespace engine::Rendering
