/*
 * Gathers shifts, scales and clips, with a new shift or scale applied inside those gathered
 * before.
 */
#include "engine/ui/surroundings.h"

namespace engine::ui {

void Surroundings::ShowScaled(Vec2 center, float factor) {
    // A point p becomes p * factor + center * (1 - factor), which leaves the center in place.
    ShowMoved(center * (1 - factor));
    zoom *= factor;
}

void Surroundings::ClipTo(const Rect& area) {
    // Uses the zoom and shift gathered so far; later ones do not move this clip.
    const Rect shown{Shown(area.min), Shown(area.max)};
    clip = area.Intersection(clip.value_or(area));
    shownClip = shown.Intersection(shownClip.value_or(shown));
}

Mat4 Surroundings::Shown(const Mat4& localToWorld) const {
    return {localToWorld[0] * zoom, localToWorld[1] * zoom, localToWorld[2],
            Vec4(Shown(Vec2(localToWorld[3])), localToWorld[3].z, 1)};
}

}  // namespace engine::ui
