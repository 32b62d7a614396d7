#pragma once

#include "engine/core/tintable.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raycaster.h"

namespace engine::ui {

/// Something that a canvas draws in its object's rectangle. Its fields may be written at any time.
class Graphic : public Component, public Tintable, public PointerTarget {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    Rect HitRect() const override { return raycastTarget ? Owner().LocalRect() : Rect(); }

    /// Draws through the object's mesh effects. The painter's transform is the owner's.
    void Render(Painter& painter, Color tint);

    Color color;
    Shader shader = Shader::Plain;
    /// Whether it catches the pointer.
    bool raycastTarget = true;

protected:
    virtual void Draw(const Painter& painter, const Paint& paint) = 0;
};

/// Catches the pointer and draws nothing.
class HitArea : public Graphic {
protected:
    void Draw(const Painter& /*painter*/, const Paint& /*paint*/) override {}
};

/// Retouches each piece that the graphic on its object draws.
class MeshEffect : public Component {
public:
    /// A quad's corners run anticlockwise from the bottom left one, in the object's space.
    virtual void ModifyMesh(std::span<Painter::Corner> corners) = 0;
    /// An effect that stands for how the picture is mapped, such as a sprite sheet's cell, keeps shaping it while it
    /// is switched off; one that adds to the picture does not.
    virtual bool ShapesWhileDisabled() const { return false; }
};

}  // namespace engine::ui
