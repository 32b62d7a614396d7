#pragma once

#include "app/scene/identity_manager.h"
#include "engine/ui/forward.h"

// What the equipment's and the workshop's windows have in common.
namespace fendrake {

class Dragable;

/// Draws the object above the rest of its window for as long as it is being dragged.
void RaiseWhileDragged(Dragable& drag);
/// The highest snack reached, with its star, which is the picture's first child, and its level.
void ShowBestSnack(ui::Image& picture, ui::Text& level);
/// Lets the tutorial find a cell, which may have stood for something else before.
void GiveIdentity(SceneObject& cell, Identity identity);

}  // namespace fendrake
