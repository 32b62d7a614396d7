#pragma once

#include <filesystem>

#include "app/app.h"
#include "engine/core/delegate.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"

namespace engine {
class Camera;
}

namespace fendrake::ScreenCaptureUtil {

using Picture = std::shared_ptr<Texture>;

/// What the camera sees, at that size in pixels. Given a path, it is saved there too.
Picture CaptureCamera(Camera& camera, glm::ivec2 size, const std::filesystem::path& path = {});
/// As a PNG file. Returns whether it was written; a failure is logged as a warning.
bool SaveTexture(const Texture& texture, const std::filesystem::path& path);
/// Saves the whole screen as it is at the end of this frame, and hands it over on the next.
Routine CutScreenImage(std::filesystem::path path, Delegate<void(Picture)> callback);

}  // namespace fendrake::ScreenCaptureUtil
