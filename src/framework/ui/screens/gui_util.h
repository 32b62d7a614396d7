#pragma once

#include <span>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "framework/framework.h"

/// Groups for developers' panels drawn in code, inside GuiPanel::OnGui.
namespace Zanvo::GUIUtil {

void Horizontal(const Action& action);
/// Each action in a group of its own, each group followed by `space` pixels.
void Horizontal(std::span<const Action> actions, float space = 0);
void Vertical(const Action& action);
void Vertical(std::span<const Action> actions, float space = 0);
/// Scrolls the view to `pos` when the caller has moved it, and writes back where the player has scrolled it.
Vec2 ScrollView(const Action& action, Vec2& pos, float height = 0);

}  // namespace Zanvo::GUIUtil
