/*
 * Wraps callbacks in immediate-mode layout calls: a group or scroll view is opened, the callback
 * draws its contents, and the matching end call closes it. Horizontal and Vertical pick a
 * direction, and Grouped and Spaced do the work for both.
 */
#include "framework/ui/screens/gui_util.h"

namespace Zanvo::GUIUtil {
namespace {

void Grouped(bool across, const Action& action, const GuiStyle& style) {
    if (across) {
        Gui::BeginHorizontal(style);
    } else {
        Gui::BeginVertical(style);
    }
    action();
    if (across) {
        Gui::EndHorizontal();
    } else {
        Gui::EndVertical();
    }
}

void Spaced(bool across, std::span<const Action> actions, float space, const GuiStyle& style) {
    for (const Action& action : actions) {
        Grouped(across, action, style);
        // The gap lies outside the group and follows the last one too: three actions with a space
        // of 10 add 30 pixels.
        Gui::Space(space);
    }
}

}  // namespace

void Horizontal(const Action& action, const GuiStyle& style) {
    Grouped(true, action, style);
}

void Horizontal(std::span<const Action> actions, float space, const GuiStyle& style) {
    Spaced(true, actions, space, style);
}

void Vertical(const Action& action, const GuiStyle& style) {
    Grouped(false, action, style);
}

void Vertical(std::span<const Action> actions, float space, const GuiStyle& style) {
    Spaced(false, actions, space, style);
}

Vec2 ScrollView(const Action& action, Vec2& pos, float height) {
    return ScrollView(action, pos, {}, height);
}

Vec2 ScrollView(const Action& action, Vec2& pos, const GuiStyle& style, float height) {
    // The new position is stored before the action runs, so an action that reads pos sees this
    // call's value.
    pos = Gui::BeginScrollView(pos, height, style);
    action();
    Gui::EndScrollView();
    return pos;
}

}  // namespace Zanvo::GUIUtil
