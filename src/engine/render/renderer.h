#pragma once

#include "engine/core/tintable.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// A place in the draw order. Later places cover earlier ones; within one, what is nearer (a smaller z) covers what is
/// farther, and then the later object of the hierarchy the earlier.
struct Sorting {
    int layer = 0;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// Anything with a place in the one draw order: sprites, canvases, world text, lines and particles.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The painter's transform is the owner's.
    virtual void Draw(Painter& painter) = 0;
    /// False while something else draws this one.
    virtual bool SortsItself() const { return !inCanvas; }
    /// Whether it draws the renderers below it itself.
    virtual bool IsGroup() const { return false; }
    /// What it covers, in its owner's space.
    virtual Rect LocalBounds() const { return {}; }

    Sorting GetSorting() const { return {sortingLayer, sortingOrder}; }

    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Drawn by the enclosing canvas, in its place among the graphics, clipped and faded like them.
    bool inCanvas = false;
};

/// A renderer with one colour and shader.
class TintedRenderer : public Renderer, public Tintable {
public:
    static void Describe(Type<TintedRenderer>& type);

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    Color color;
    Shader shader = Shader::Plain;
};

/// Keeps the renderers on and below its object together in the draw order, sorted only among themselves.
class SortingGroup : public Renderer {
public:
    void Draw(Painter& painter) override;
    bool IsGroup() const override { return true; }
};

}  // namespace engine
