#pragma once

#include "engine/render/painter.h"

// What developers' tools need of the drawing.
namespace engine::Rendering {

/// Raised after the cameras have drawn, with a painter whose units are the screen's pixels.
Multicast<Painter&>& OnOverlay();
/// Frees the graphics card's copies of textures that are gone, without waiting for the next picture.
void ReleasePictures();

}  // namespace engine::Rendering
