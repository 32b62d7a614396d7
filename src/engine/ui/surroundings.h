#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine::ui {

/// What an object of a canvas gets from itself and the objects above it. Points and rectangles are in the world.
struct Surroundings {
    /// Shows everything scaled about a point, while its rectangles and hit areas stay where they are.
    void ShowScaled(Vec2 center, float factor);
    void ShowMoved(Vec2 offset) { shift += offset * zoom; }
    void ClipTo(const Rect& area);

    /// Where a point is shown.
    Vec2 Shown(Vec2 point) const { return point * zoom + shift; }
    Mat4 Shown(const Mat4& localToWorld) const;
    bool LetsPointerAt(Vec2 point) const { return catchesPointer && (!clip || clip->Contains(point)); }

    Color tint;
    bool grey = false;
    bool catchesPointer = true;
    std::optional<Rect> clip;
    std::optional<Rect> shownClip;
    float zoom = 1;
    Vec2 shift{};
};

/// A component that, while enabled, changes how its object and all below it are shown or hit.
class Influence {
public:
    virtual void Affect(Surroundings& around) const = 0;

protected:
    ~Influence() = default;
};

}  // namespace engine::ui
