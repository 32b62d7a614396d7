/*
 * Moves an object after the finger and gives it to a drop target on release. The drag handlers
 * record where the finger is and Update does the moving, so the object glides between events.
 * Subclasses supply Lift, PutDown and Finish, which are called in that order around a drag; both a
 * release and a cancel go through Release and then Finish.
 */
#include "home/screens/drag/dragable.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "home/screens/drag/drop_targets.h"

namespace fendrake {
namespace {

constexpr Sorting kDraggedSprites{.layer = 1, .order = 100};

struct CurrentDrag {
    Ref<ui::PointerEventData> pointer;
};

}  // namespace

void Dragable::Describe(Type<Dragable>& type) {
    type.Extends<GameBehaviour>().Field("active", &Dragable::active).Field("speed", &Dragable::speed);
}

void Dragable::OnBeginDrag(ui::PointerEventData& event) {
    if (!active || dragging) {
        return;
    }
    dragging = true;
    // Otherwise Update would head for the last drag's end before the finger has moved.
    curpos.reset();
    Lift(event);
    onBeginDrag();
}

void Dragable::OnDrag(ui::PointerEventData& event) {
    if (dragging) {
        curpos = ui::ScreenToWorld(Owner(), event.position);
    }
}

void Dragable::Update() {
    if (dragging && curpos) {
        const Vec3 position = Owner().Position();
        // At speed 20 and a frame of 0.02 s the share is 0.4, so a gap of 100 shrinks to 60.
        Owner().SetPosition(Lerp(position, Vec3(*curpos, position.z), Time::Delta() * speed));
    }
}

void Dragable::OnEndDrag(ui::PointerEventData& event) {
    if (dragging) {
        Guarded([&] {
            Release();
            Drop(event);
        });
        // Comes last, so that currentEventData() is still filled while the listeners and the
        // target run.
        Finish();
    }
}

void Dragable::CancelDrag() {
    if (dragging) {
        Guarded([this] { Release(); });
        Finish();
    }
}

void Dragable::OnDisable() {
    GameBehaviour::OnDisable();
    if (!Engine::IsQuitting()) {
        CancelDrag();
    }
}

void Dragable::Release() {
    // Cleared first, so that a listener which cancels the drag or disables this object does not
    // release it twice.
    dragging = false;
    PutDown();
    onEndDrag();
}

void Dragable::Drop(ui::PointerEventData& event) const {
    for (const ui::RaycastResult& hit : ui::EventSystem::RaycastAll(event.position)) {
        // The dragged object can lie under the finger itself, so it is passed over.
        if (const Ref<IDropable> target = hit.object->GetComponent<IDropable>(); target && hit.object != &Owner()) {
            target->OnDrop(Payload(), event);
            return;
        }
    }
}

void DragableComponent::Describe(Type<DragableComponent>& type) {
    type.Extends<Dragable>().Field("owner", &DragableComponent::owner);
    type.Field("resetPosOnDrop", &DragableComponent::resetPosOnDrop);
}

Ref<ui::PointerEventData> DragableComponent::currentEventData() {
    return PerEngine<CurrentDrag>().pointer;
}

void DragableComponent::OnCreate() {
    Dragable::OnCreate();
    // Taken once, in the parent's space; PutDown returns here after any drag.
    orginPos = Owner().LocalPosition();
}

void DragableComponent::Lift(ui::PointerEventData& event) {
    PerEngine<CurrentDrag>().pointer = event;
}

void DragableComponent::PutDown() {
    if (resetPosOnDrop) {
        Owner().SetLocalPosition(orginPos);
    }
}

void DragableComponent::Finish() {
    PerEngine<CurrentDrag>().pointer = {};
}

void SpriteRenderDragable::Lift(ui::PointerEventData& /*event*/) {
    SortingGroup& group = *Owner().GetOrAddComponent<SortingGroup>();
    group.sortingLayer = kDraggedSprites.layer;
    group.sortingOrder = kDraggedSprites.order;
}

void SpriteRenderDragable::PutDown() {
    DestroyNow(GetComponent<SortingGroup>());
}

}  // namespace fendrake
