#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "framework/framework.h"

/// Whole-texture helpers. Pixels count from the bottom left corner.
namespace Zanvo::TextureUtil {

Texture& ClearWithColor(Texture& texture, Color color);
/// Lays `draw` over `orgin` with its bottom left corner at (x, y), blending by the alpha of `draw`.
Texture& DrawTextureTrans(int x, int y, int width, int height, Texture& orgin, const Texture& draw);
/// A new texture of the part that has visible pixels; the whole when none has. Nothing for an empty texture.
std::shared_ptr<Texture> ClipBlank(const Texture& orgin);

}  // namespace Zanvo::TextureUtil

/// The same helpers, under the name of the framework's general utilities. A texture shows the pixels written to it from
/// its next drawing on, so there is no separate upload for these to make or to leave to the caller.
namespace Zanvo::Util::TextureUtil {

/// `transAlpha` makes no difference.
inline Texture& ClearWithColor(Texture& texture, Color color, bool /*transAlpha*/) {
    return Zanvo::TextureUtil::ClearWithColor(texture, color);
}
using Zanvo::TextureUtil::ClipBlank;
using Zanvo::TextureUtil::DrawTextureTrans;

}  // namespace Zanvo::Util::TextureUtil
