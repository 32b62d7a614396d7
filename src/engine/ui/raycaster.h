#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

/// A component that makes its object catch the pointer, inside a canvas.
class PointerTarget {
public:
    /// In the object's own space; empty while it catches nothing.
    virtual Rect HitRect() const = 0;
    /// Has the last word on a point inside that rectangle.
    virtual bool AcceptsHit(Vec2 /*screenPoint*/) const { return true; }

protected:
    ~PointerTarget() = default;
};

/// Finds what the pointer is over, in one place of the draw order.
class Raycaster : public Component {
public:
    /// Asks every enabled raycaster, and orders the answers front first.
    static std::vector<RaycastResult> CastAll(Vec2 screenPoint);

protected:
    /// Front first.
    virtual std::vector<Ref<SceneObject>> Cast(Vec2 screenPoint) const = 0;
    /// The renderer whose place in the draw order the hits have.
    virtual Ref<Renderer> SortedWith() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the pointer hit what the canvas on this object draws. Every canvas that sorts itself needs its own.
class GraphicRaycaster : public Raycaster {
private:
    std::vector<Ref<SceneObject>> Cast(Vec2 screenPoint) const override;
    Ref<Renderer> SortedWith() const override;
};

/// Lets the pointer hit an object outside any canvas: over the object's rectangle or, without one, its renderer.
class WorldHitArea : public Raycaster {
private:
    std::vector<Ref<SceneObject>> Cast(Vec2 screenPoint) const override;
    Ref<Renderer> SortedWith() const override;
};

}  // namespace engine::ui
