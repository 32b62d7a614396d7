#pragma once

#include <span>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/gui/gui.h"
#include "framework/framework.h"

/// Groups for developers' panels drawn in code, inside GuiPanel::OnGui. A style governs each group that it is given to.
namespace Zanvo::GUIUtil {

void Horizontal(const Action& action, const GuiStyle& style = {});
/// Each action in a group of its own, each group followed by `space` pixels.
void Horizontal(std::span<const Action> actions, float space = 0, const GuiStyle& style = {});
inline void Horizontal(std::span<const Action> actions, const GuiStyle& style) {
    Horizontal(actions, 0, style);
}
void Vertical(const Action& action, const GuiStyle& style = {});
void Vertical(std::span<const Action> actions, float space = 0, const GuiStyle& style = {});
inline void Vertical(std::span<const Action> actions, const GuiStyle& style) {
    Vertical(actions, 0, style);
}
/// Scrolls the view to `pos` when the caller has moved it, and writes back where the player has scrolled it.
Vec2 ScrollView(const Action& action, Vec2& pos, float height = 0);
Vec2 ScrollView(const Action& action, Vec2& pos, const GuiStyle& style, float height = 0);

}  // namespace Zanvo::GUIUtil
