/*
 * Arranges child rectangles in lines or grids and remembers the result. Refresh returns early
 * while nothing recorded has changed; otherwise it gathers the children that take part, passes
 * them with the padded room to the subclass's Arrange, and stores the covered size and the sizes
 * left behind. PreferredSize goes through Refresh too, so a fitter on the same object can ask for
 * the size before this group's own turn.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"

namespace engine::ui {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Extends<LayoutController>().Field("padding", &LayoutGroup::padding).Field("spacing", &LayoutGroup::spacing);
    type.Field("align", &LayoutGroup::align);
}

bool LayoutGroup::Refresh() {
    if (IsUpToDate()) {
        return false;
    }
    std::vector<SceneObject*> children;
    for (const auto& child : Owner().ChildList()) {
        if (child->IsActiveSelf() && !child->GetComponent<IgnoreLayout>()) {
            children.push_back(child.get());
        }
    }
    // Y grows upwards, so the low corner takes left and bottom, the high one right and top.
    const Vec2 low{padding.x, padding.w};
    const Vec2 high{padding.z, padding.y};
    const Rect whole = Owner().LocalRect();
    covered = low + high + (children.empty() ? Vec2{} : Arrange(children, {whole.min + low, whole.max - high}));

    structure = Owner().StructureVersion();
    // Recorded after Arrange, which may resize children; earlier sizes would make the next Refresh
    // see a change. Ignored and inactive children are listed too, because IsUpToDate compares
    // against the full child list. The object's own size goes last, so an empty list can only mean
    // that nothing valid is recorded.
    arrangedFor.clear();
    for (const auto& child : Owner().ChildList()) {
        arrangedFor.push_back(child->Size());
    }
    arrangedFor.push_back(Owner().Size());
    return true;
}

Vec2 LayoutGroup::PreferredSize(Vec2 /*limit*/) {
    Refresh();
    return covered;
}

bool LayoutGroup::IsUpToDate() const {
    return !arrangedFor.empty() && structure == Owner().StructureVersion() && arrangedFor.back() == Owner().Size() &&
           std::ranges::equal(Owner().ChildList(), std::span(arrangedFor).first(arrangedFor.size() - 1), {},
                              [](const auto& child) { return child->Size(); });
}

Vec2 LayoutGroup::AlignedCorner(const Rect& room, Vec2 size) const {
    const Vec2 fraction = FractionOf(align);
    // For a centred block of 40 by 20, the offset from the room's centre is (-20, 10), its top
    // left corner.
    return room.At(fraction) + size * (Vec2(0, 1) - fraction);
}

void LayoutGroup::Place(SceneObject& child, Vec2 topLeft) {
    const Rect rect = child.LocalRect();
    // The rectangle is relative to the child's origin, so its top left is subtracted to find where
    // the origin goes. Depth is kept.
    child.SetLocalPosition(Vec3(topLeft - Vec2(rect.min.x, rect.max.y), child.LocalPosition().z));
}

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Extends<LayoutGroup>().Field("share", &LineLayout::share).Field("stretch", &LineLayout::stretch);
}

Vec2 LineLayout::Arrange(const std::vector<SceneObject*>& children, const Rect& room) {
    const int across = 1 - axis;
    const auto count = static_cast<float>(children.size());
    const float gaps = spacing[axis] * (count - 1);
    Vec2 block{};
    block[axis] = gaps;
    for (SceneObject* child : children) {
        Vec2 size = child->Size();
        // Three children in a room 320 long with spacing 10 lose 20 to gaps and get 100 each.
        size[axis] = share ? (room.Size()[axis] - gaps) / count : size[axis];
        size[across] = stretch ? room.Size()[across] : size[across];
        child->SetSize(size);
        block[axis] += size[axis];
        block[across] = std::max(block[across], size[across]);
    }
    // Rows advance towards greater x, columns towards lesser y.
    const float direction = axis == 0 ? 1.0f : -1.0f;
    float along = AlignedCorner(room, block)[axis];
    for (SceneObject* child : children) {
        Vec2 corner = AlignedCorner(room, child->Size());
        corner[axis] = along;
        Place(*child, corner);
        along += direction * (child->Size()[axis] + spacing[axis]);
    }
    return block;
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Extends<LayoutGroup>().Field("cellSize", &GridLayout::cellSize).Field("columns", &GridLayout::columns);
}

Vec2 GridLayout::Arrange(const std::vector<SceneObject*>& children, const Rect& room) {
    const Vec2 step = cellSize + spacing;
    const int count = static_cast<int>(children.size());
    // The last cell needs no gap after it, so one spacing is added to the room: 200 wide cells
    // with spacing 10 in 620 give 630.5 / 210, hence 3. The extra half absorbs rounding in the
    // width.
    const int fitting = FloorToInt((room.Width() + spacing.x + 0.5f) / step.x);
    // Refresh never passes an empty list, so the upper bound is at least 1.
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    // Rows round up: 7 children at 3 per row take 3 rows. The gap after the last row and column is
    // taken off again.
    const Vec2 block = step * Vec2(perRow, (count + perRow - 1) / perRow) - spacing;
    const Vec2 corner = AlignedCorner(room, block);
    for (int index = 0; index < count; ++index) {
        children[index]->SetSize(cellSize);
        Place(*children[index], corner + step * Vec2(index % perRow, -(index / perRow)));
    }
    return block;
}

}  // namespace engine::ui
