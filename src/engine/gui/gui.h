#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// A developers' panel, which describes itself anew each frame by calls to Gui. It is drawn over everything else.
class GuiPanel : public Component {
public:
    virtual void OnGui() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// How a group or a scroll view looks and sets out what it holds. What a style leaves out stays as the panels have it.
struct GuiStyle {
    /// Behind it.
    std::optional<Color> background;
    /// Between its edges and what it holds, in its own pixels.
    std::optional<Vec2> padding;
    /// Of the words inside.
    std::optional<Color> textColor;
    /// Between the widgets inside, across and down.
    std::optional<Vec2> spacing;
};

/// Immediate-mode widgets, for use inside OnGui. They stand one below the other, except inside a horizontal group.
/// Points count from the screen's top left corner.
namespace Gui {

/// How many screen pixels one of the panels' own covers, from the next frame on.
void SetScale(Vec2 scale);

/// Returns where the window is after the player has dragged it.
Rect Window(int id, const Rect& rect, std::string_view title, const Action& content);

/// Without a colour, words take their group's, or white.
void Label(std::string_view text, std::optional<Color> color = {});
/// Whether it was clicked. A size of 0 fits the text.
bool Button(std::string_view text, Vec2 size = {}, std::optional<Color> color = {});
/// The new value.
bool Toggle(bool value, std::string_view text, std::optional<Color> color = {});

void BeginHorizontal(const GuiStyle& style = {});
void EndHorizontal();
void BeginVertical(const GuiStyle& style = {});
void EndVertical();
/// An empty stretch of that many pixels, across a horizontal group or down a vertical one.
void Space(float pixels);
/// A framed box, which remembers how far it is scrolled. A height of 0 takes what is left.
void BeginScrollView(float height = 0);
/// The same, scrolled to `position` when that is not where it was last; returns where it is now, in pixels.
Vec2 BeginScrollView(Vec2 position, float height = 0, const GuiStyle& style = {});
void EndScrollView();

}  // namespace Gui
}  // namespace engine
