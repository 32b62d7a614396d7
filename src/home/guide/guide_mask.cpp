/*
 * Holds the two halves of a tutorial highlight: a mask that decides which touches it takes, and a
 * graphic that draws the dimming. Items add their rectangle to the mask when enabled and withdraw
 * it when disabled, looking the mask up through its per-engine instance. The graphic has its own
 * hole field and does not read the mask's list.
 */
#include "home/guide/guide_mask.h"

#include "engine/core/per_engine.h"
#include "engine/ui/screen_space.h"
#include "home/screens/drag/dragable.h"

namespace fendrake {

Ref<GuideMask> GuideMask::Instance() {
    return PerEngine<Ref<GuideMask>>();
}

void GuideMask::OnCreate() {
    PerEngine<Ref<GuideMask>>() = this;
}

void GuideMask::AddMask(SceneObject& rect) {
    // Keeps a rectangle from being listed twice when it is added again.
    RemoveMask(rect);
    masks.emplace_back(rect);
}

bool GuideMask::AcceptsHit(Vec2 screenPoint) const {
    const auto isUnderPoint = [&](const Ref<SceneObject>& hole) {
        return hole && ui::ContainsScreenPoint(*hole, screenPoint);
    };
    // True keeps the touch with the mask; false, over a hole with no drag going on, lets it
    // through.
    return DragableComponent::currentEventData() || std::ranges::none_of(masks, isUnderPoint);
}

void GuideMaskItem::OnEnable() {
    if (const Ref<GuideMask> mask = GuideMask::Instance()) {
        mask->AddMask(Owner());
    }
}

void GuideMaskItem::OnDisable() {
    if (const Ref<GuideMask> mask = GuideMask::Instance()) {
        mask->RemoveMask(Owner());
    }
}

void Spotlight::Describe(Type<Spotlight>& type) {
    type.Extends<ui::Graphic>().Field("hole", &Spotlight::hole).Field("rim", &Spotlight::rim);
    type.Field("margin", &Spotlight::margin);
}

void Spotlight::Draw(const Painter& painter, const Paint& paint) {
    const Rect all = Owner().LocalRect();
    if (!hole || !hole->IsActive()) {
        return painter.DrawSprite(nullptr, all, paint);
    }
    // On whole pixels, or a seam would show between the pieces.
    const auto corner = [&](Vec2 world, float outwards) {
        return painter.SnapToPixel(Vec2(Owner().InverseTransformPoint(Vec3(world, 0))) + outwards);
    };
    const Rect lit{corner(hole->WorldRect().min, -margin), corner(hole->WorldRect().max, margin)};
    painter.DrawSliced(*rim, lit, paint, 1);
    // The first two pieces span the full width and the other two only the height of the lit part,
    // so none overlap and no area is dimmed twice. For a 100 by 100 area lit from 40 to 60 both
    // ways, they are two of 100 by 40 and two of 40 by 20.
    const Rect around[] = {{all.min, {all.max.x, lit.min.y}},
                           {{all.min.x, lit.max.y}, all.max},
                           {{all.min.x, lit.min.y}, {lit.min.x, lit.max.y}},
                           {{lit.max.x, lit.min.y}, {all.max.x, lit.max.y}}};
    for (const Rect& piece : around) {
        if (!piece.IsEmpty()) {
            painter.DrawSprite(nullptr, piece, paint);
        }
    }
}

}  // namespace fendrake
