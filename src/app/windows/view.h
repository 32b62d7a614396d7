#pragma once

#include "app/scene/game_behaviour.h"
#include "app/scene/transform_extend.h"

namespace engine::ui {
class Canvas;
}

namespace fendrake {

/// A component of the interface.
class UIBehaviour : public GameBehaviour {
public:
    /// Lifts the object `layer` orders above the canvas that it is in. Empty, and no change, when it is in none.
    static Ref<ui::Canvas> AddCanvas(SceneObject& object, int layer);
    /// Gives the object its own place in the draw order, where it can still be tapped.
    static Ref<ui::Canvas> AddCanvas(SceneObject& object, int layerID, int order);
    /// Lifts this component's parent 20 orders above the canvas on `object`. Empty when that has none.
    Ref<ui::Canvas> AddCanvas(SceneObject& object);
    static void RemoveCanvas(SceneObject& object);
    /// Stacks the canvases on and below the object, in order, just above the one that it is in.
    static void SortCanvas(SceneObject& object);
};

class View : public UIBehaviour {
public:
    /// Shows `count` items and hides the rest, adding pooled copies of `original`, or else of the first child. An item
    /// is filled before it is shown. A count of 0 changes nothing.
    static void UpdateGird(SceneObject& grid, Ref<SceneObject> original, int count, const GridSetter& setter);
    static void UpdateGird(SceneObject& grid, int count, const GridSetter& setter) {
        UpdateGird(grid, {}, count, setter);
    }
};

}  // namespace fendrake
