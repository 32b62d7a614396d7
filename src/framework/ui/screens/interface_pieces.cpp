/*
 * Turns a reel's snapping off for the length of a drag, and tints the corners of a quad with a
 * gradient. The gradient type picks a row of colour stops, one per corner, and Blend combines each
 * stop with the corner's own colour.
 */
#include "framework/ui/screens/interface_pieces.h"

namespace Zanvo {

void SnapController::OnBeginDrag(ui::PointerEventData& /*event*/) {
    if (scroller) {
        scroller->snapping = false;
    }
}

void SnapController::OnEndDrag(ui::PointerEventData& /*event*/) {
    if (scroller) {
        scroller->snapping = true;
    }
}

void Gradient::Describe(Type<Gradient>& type) {
    type.Extends<Component>().Field("type", &Gradient::type).Field("blendMode", &Gradient::blendMode);
    type.Field("startColor", &Gradient::startColor).Field("endColor", &Gradient::endColor);
    type.Field("useGraphicAlpha", &Gradient::useGraphicAlpha);
}

void Gradient::ModifyMesh(std::span<Painter::Corner> corners) {
    if (corners.size() != 4) {
        return;
    }
    enum Stop { kStart, kMiddle, kEnd };
    // For the bottom left, bottom right, top right and top left corners.
    static constexpr std::array<std::array<Stop, 4>, 4> kStops{{
        {kEnd, kEnd, kStart, kStart},
        {kStart, kEnd, kEnd, kStart},
        {kStart, kMiddle, kEnd, kMiddle},
        {kMiddle, kEnd, kMiddle, kStart},
    }};
    // The two banks run corner to corner, so the corners off that diagonal take the halfway
    // colour.
    const Color middle = (startColor + endColor) * 0.5f;
    const Color colors[] = {startColor, middle, endColor};
    // The type's number picks the row, so the rows must stay in the order of GradientType. With
    // the default Vertical, white to black, the two bottom corners take black and the top two
    // white.
    const auto& stops = kStops.at(static_cast<std::size_t>(type));
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner].color = Blend(corners[corner].color, colors[stops[corner]]);
    }
}

Color Gradient::Blend(Color own, Color gradient) const {
    Color blended = gradient;
    if (blendMode == ColorBlendMode::Additive) {
        blended = own + gradient;
    } else if (blendMode == ColorBlendMode::Multiply) {
        blended = own * gradient;
    }
    // Applied after the blend mode, so a corner that was fully transparent stays so in each mode.
    if (useGraphicAlpha) {
        blended.a *= own.a;
    }
    return blended;
}

}  // namespace Zanvo
