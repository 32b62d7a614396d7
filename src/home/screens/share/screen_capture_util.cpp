/*
 * Renders a camera or grabs the screen into a texture and writes it as a PNG. The public functions
 * all save through WritePng, which turns a failed write into a warning and false, so the two that
 * capture still deliver their picture.
 */
#include "home/screens/share/screen_capture_util.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace fendrake::ScreenCaptureUtil {
namespace {

bool WritePng(const Texture& texture, const std::filesystem::path& path) {
    // Only std::system_error is caught, which includes filesystem errors; anything else passes to
    // the caller.
    try {
        WriteFile(path, texture.Pixels().EncodePng());
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("The picture could not be saved: {}", error.what());
        return false;
    }
}

}  // namespace

Picture CaptureCamera(Camera& camera, glm::ivec2 size, const std::filesystem::path& path) {
    const Picture picture = std::make_shared<Texture>(Bitmap(size.x, size.y));
    const Picture usualTarget = std::exchange(camera.targetTexture, picture);
    Guarded([&] { Rendering::Capture(camera); });
    // The camera gets its earlier target back; otherwise it would go on drawing into the returned
    // picture.
    camera.targetTexture = usualTarget;
    if (!path.empty() && WritePng(*picture, path)) {
        Log::Info("保存截屏到: {}", path.string());
    }
    return picture;
}

bool SaveTexture(const Texture& texture, const std::filesystem::path& path) {
    if (path.empty() || !WritePng(texture, path)) {
        return false;
    }
    Log::Info("保存texture: {}", path.string());
    return true;
}

Routine CutScreenImage(std::filesystem::path path, Delegate<void(Picture)> callback) {
    co_await EndOfFrame{};
    const Picture picture = std::make_shared<Texture>(Rendering::Screenshot());
    co_await NextFrame{};
    // The result is not looked at: the callback gets the picture whether or not the file was
    // written.
    WritePng(*picture, path);
    callback(picture);
}

}  // namespace fendrake::ScreenCaptureUtil
