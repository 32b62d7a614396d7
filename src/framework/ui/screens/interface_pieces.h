#pragma once

#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/reel_view.h"
#include "framework/framework.h"

namespace Zanvo {

/// Catches the pointer over its rectangle and draws nothing: a touch area without a picture.
class Empty4Raycast : public ui::HitArea {};

/// Lets the reel on its object follow a drag freely, and settle on a cell again once it is let go.
class SnapController : public Component,
                       public ui::BeginDragHandler,
                       public ui::EndDragHandler,
                       public ui::PointerDownHandler,
                       public ui::PointerUpHandler {
public:
    void OnBeginDrag(ui::PointerEventData& event) override;
    void OnEndDrag(ui::PointerEventData& event) override;
    void OnPointerDown(ui::PointerEventData& /*event*/) override {}
    void OnPointerUp(ui::PointerEventData& /*event*/) override {}

    Ref<ui::ReelView> scroller;

private:
    void OnCreate() override { scroller = GetComponent<ui::ReelView>(); }
};

NAMED_ENUM(GradientType, Horizontal, Vertical, LeftBank, RightBank);
NAMED_ENUM(ColorBlendMode, Override, Additive, Multiply);

/// Colours each quad of the graphic on its object from one colour to another. Pieces that are not quads keep theirs.
class Gradient : public ui::MeshEffect {
public:
    static void Describe(Type<Gradient>& type);

    void ModifyMesh(std::span<Painter::Corner> corners) override;

    GradientType type = GradientType::Vertical;
    ColorBlendMode blendMode = ColorBlendMode::Override;
    Color startColor = Color::White();
    Color endColor = Color::Black();
    /// Keeps the transparency that each corner had.
    bool useGraphicAlpha = true;

private:
    Color Blend(Color own, Color gradient) const;
};

}  // namespace Zanvo
