/*
 * Two ways to drag an object. One lets it be dragged elsewhere and only resets its anchored
 * position at the end; the other moves it with the pointer and, on release, changes its parent to
 * the cell found there.
 */
#include "battle/screens/gear/prop_drags.h"

#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "home/screens/drag/dragable.h"

namespace fendrake {
namespace {

void PutInto(SceneObject& object, Ref<SceneObject> cell) {
    object.SetParent(cell);
    object.SetLocalPosition({});
}

}  // namespace

void PropMove::Start() {
    GetComponent<DragableComponent>()->onEndDrag += {this, [this] { Owner().SetAnchoredPosition({}); }};
}

void PropItem::SetData(fendrake::Prop& shown, int slot) {
    Prop = shown;
    ID = slot;
}

void PropItem::OnBeginDrag(ui::PointerEventData& event) {
    // Keeps the grabbed point under the pointer: with the object at x 5 and the pointer at 4 the
    // offset is 1, so a pointer at 7 puts the object at 8.
    dis = Vec2(Owner().Position()) - ui::ScreenToWorld(Owner(), event.position);
}

void PropItem::OnDrag(ui::PointerEventData& event) {
    Owner().SetPosition(Vec3(ui::ScreenToWorld(Owner(), event.position) + dis, Owner().Position().z));
}

void PropItem::OnEndDrag(ui::PointerEventData& event) {
    // Read before anything moves, as the occupant of the target cell is sent here.
    const Ref<SceneObject> originalParent = Owner().Parent();
    const Ref<SceneObject> cell = CellUnder(event);
    if (cell && cell->ChildCount() == 1) {
        PutInto(*cell->Child(0), originalParent);
    }
    PutInto(Owner(), cell ? cell : originalParent);
}

Ref<SceneObject> PropItem::CellUnder(const ui::PointerEventData& event) const {
    for (const ui::RaycastResult& hit : ui::EventSystem::RaycastAll(event.position)) {
        // Hits within the dragged object are passed over, as it lies under the pointer itself. The
        // first other hit decides, whatever its tag, so a cell behind something else is not found.
        if (!hit.object->IsChildOf(Owner())) {
            const Ref<SceneObject> cell = hit.object->tag == "item" ? hit.object->Parent() : hit.object;
            return hit.object->tag == "item" || hit.object->tag == "cell" ? cell : nullptr;
        }
    }
    return {};
}

}  // namespace fendrake
