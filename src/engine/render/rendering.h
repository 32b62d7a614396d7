#pragma once

#include "engine/render/bitmap.h"

namespace engine {

class Camera;

/// Draws the scene as it stands. Nothing is drawn, and no graphics context is needed, until one of these is called;
/// without a current context, they make one that needs no display. A window's context must outlive the engine.
namespace Rendering {

struct Statistics {
    /// Of the last picture drawn.
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

/// Into the current context's window. The engine does this in every frame that the platform wants drawn.
void DrawToWindow();
/// What the window would show.
Bitmap Screenshot();
/// Draws the camera into its target texture, and reads the result back into that texture's pixels.
void Capture(const Camera& camera);

Statistics Stats();

}  // namespace Rendering
}  // namespace engine
