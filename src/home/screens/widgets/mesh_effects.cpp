/*
 * Changes or derives texture coordinates as a graphic's mesh is built. The second-coordinate
 * effects fill `uv1` with one entry a corner, in corner order, and leave the corners alone. The
 * sheet animation works in two stages: its update moves `offsetX` and `offsetY`, and ModifyMesh
 * turns them into the part of the sheet to show.
 */
#include "home/screens/widgets/mesh_effects.h"

#include "engine/routine/time.h"

namespace fendrake {
namespace {

float WrappedOnce(float offset) {
    // Takes off a single whole turn and keeps the sign: 1.25 becomes 0.25, and -1.25 becomes
    // -0.25.
    return std::abs(offset) > 1 ? offset - std::copysign(1.0f, offset) : offset;
}

}  // namespace

void SecondUVEffect::ModifyMesh(std::span<Painter::Corner> corners) {
    uv1.clear();
    for (const Painter::Corner& corner : corners) {
        uv1.push_back(SecondUV(corner));
    }
}

Vec2 ShadowImage::SecondUV(const Painter::Corner& corner) const {
    // Each axis gives -1 or 1 by the side of the centre, and 0 for a corner exactly on the middle
    // line.
    const Vec2 side = glm::sign(corner.position - Owner().LocalRect().Center());
    return side * Owner().Size() * Vec2(Owner().LocalScale());
}

void SetShaderWroldPos::Update() {
    rect = Owner().LocalRect();
    sizeDelta = Owner().SizeDelta();
    anchoredPosition = Owner().AnchoredPosition();
}

void UVAnimCtrl::Describe(Type<UVAnimCtrl>& type) {
    using Self = UVAnimCtrl;
    type.Extends<Component>().Field("loop", &Self::loop).Field("scrollSpeed", &Self::scrollSpeed);
    type.Field("countX", &Self::countX).Field("countY", &Self::countY).Field("offsetX", &Self::offsetX);
    type.Field("offsetY", &Self::offsetY)
        .Field("isOffset", &Self::isOffset)
        .Field("ox", &Self::ox)
        .Field("oy", &Self::oy);
}

void UVAnimCtrl::SetIsEnable(bool value) {
    _isEnable = value;
    if (value) {
        SetEnabled(true);
    }
}

void UVAnimCtrl::Update() {
    if (_isEnable) {
        UpdateFrame();
    } else {
        SetEnabled(false);
    }
}

void UVAnimCtrl::UpdateFrame() {
    if (isOffset) {
        Scroll();
    } else {
        StepCell();
    }
}

void UVAnimCtrl::Scroll() {
    // Without `loop`, scrolling ends once either offset has gone past 1 in size.
    if (loop || (std::abs(offsetX) <= 1 && std::abs(offsetY) <= 1)) {
        offsetX = WrappedOnce(offsetX) + ox;
        offsetY = WrappedOnce(offsetY) + oy;
    }
}

void UVAnimCtrl::StepCell() {
    // All rows have been played. Without `loop` the offsets then stay as the last step left them.
    if (stepy >= countY) {
        if (!loop) {
            return;
        }
        stepy = 0;
    }
    _frame += Time::Delta();
    const int stepx = FloorToInt(_frame * scrollSpeed);
    // In a sheet of 4 columns, step 4 sets `offsetX` to 1 and moves on a row. ModifyMesh keeps
    // only the fraction, 0, so the first cell of the next row shows.
    if (stepx >= countX) {
        ++stepy;
        _frame = 0;
    }
    offsetX = static_cast<float>(stepx) / static_cast<float>(countX);
    offsetY = static_cast<float>(stepy) / static_cast<float>(countY);
}

void UVAnimCtrl::ModifyMesh(std::span<Painter::Corner> corners) {
    const Vec2 cell = 1.0f / Vec2(countX, countY);
    // The sheet shares its texture with other pictures, so the view must stop at its edge.
    const Vec2 origin = glm::min(glm::fract(Vec2(offsetX, offsetY)), 1.0f - cell);
    for (Painter::Corner& corner : corners) {
        // Squeezes the picture's 0..1 into one cell. On a 4 by 4 sheet with offsets 0.5 and 0.25,
        // the corner at (1, 1) reads from (0.75, 0.5).
        corner.fraction = origin + corner.fraction * cell;
    }
}

}  // namespace fendrake
