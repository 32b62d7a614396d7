#include "framework/ui/screens/gui_util.h"

#include "engine/gui/gui.h"

namespace Zanvo::GUIUtil {
namespace {

void Grouped(bool across, const Action& action) {
    if (across) {
        Gui::BeginHorizontal();
    } else {
        Gui::BeginVertical();
    }
    action();
    if (across) {
        Gui::EndHorizontal();
    } else {
        Gui::EndVertical();
    }
}

void Spaced(bool across, std::span<const Action> actions, float space) {
    for (const Action& action : actions) {
        Grouped(across, action);
        Gui::Space(space);
    }
}

}  // namespace

void Horizontal(const Action& action) {
    Grouped(true, action);
}

void Horizontal(std::span<const Action> actions, float space) {
    Spaced(true, actions, space);
}

void Vertical(const Action& action) {
    Grouped(false, action);
}

void Vertical(std::span<const Action> actions, float space) {
    Spaced(false, actions, space);
}

Vec2 ScrollView(const Action& action, Vec2& pos, float height) {
    pos = Gui::BeginScrollView(pos, height);
    action();
    Gui::EndScrollView();
    return pos;
}

}  // namespace Zanvo::GUIUtil
