#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/surroundings.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// Draws the graphics on and below its object, parents before children. A root canvas fits its camera's view, 1080
/// canvas pixels wide. One inside another does nothing unless it overrides the sorting; then it has its own place in
/// the draw order, and escapes clipping.
class Canvas : public Renderer {
public:
    using Visitor = Delegate<void(Component&, const Surroundings&)>;

    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above the object.
    static Ref<Canvas> RootOf(const SceneObject& object);

    bool IsRoot() const { return RootOf(Owner()) == this; }
    bool SortsItself() const override { return overrideSorting || IsRoot(); }
    void Draw(Painter& painter) override;
    /// Calls `visit` with each enabled component of the objects that this canvas draws, back to front.
    void Walk(const Visitor& visit) const;

    /// Without one, the camera that sees the object's layer.
    Ref<Camera> camera;
    bool overrideSorting = false;
    /// Makes a root canvas keep its own placement.
    bool worldSpace = false;

private:
    void OnCreate() override { FitToCamera(); }
    void OnEnable() override;
    void OnDisable() override;

    void FitToCamera();
};

/// Fades everything on and below its object, and can switch its controls off.
class CanvasGroup : public Component, public Tintable, public Influence {
public:
    static void Describe(Type<CanvasGroup>& type);

    Color GetColor() const override { return Color().WithAlpha(alpha); }
    void SetColor(Color color) override { alpha = color.a; }
    void Affect(Surroundings& around) const override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool grey = false;
};

/// Shows, and lets the pointer hit, only what lies inside its object's rectangle.
class Clip : public Component, public Influence {
public:
    void Affect(Surroundings& around) const override;
};

}  // namespace engine::ui
