/*
 * Demonstrates a drag and lets the player repeat it with the real object. A routine finds both
 * places, lays the masks over them and starts the finger. From then on the item receives the drag
 * itself and forwards it to the Dragable under `start`, holding on to that component from the
 * beginning of a drag to its end.
 */
#include "home/guide/items/drag_item.h"

#include "home/guide/guide_view.h"
#include "home/guide/presentation/finger_animators.h"
#include "home/screens/drag/dragable.h"

namespace fendrake {
namespace {

void MoveTo(const SceneObject& place, std::initializer_list<Ref<SceneObject>> objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetPosition(place.Position());
        }
    }
}

}  // namespace

void DragGuideItemView::Describe(Type<DragGuideItemView>& type) {
    using Self = DragGuideItemView;
    type.Extends<GuideItem>().Field("start", &Self::start).Field("end", &Self::end);
    type.Field("startID", &Self::startID).Field("endID", &Self::endID);
    type.Field("dragMask", &Self::dragMask).Field("dropMask", &Self::dropMask);
    type.Field("StartMask", &Self::StartMask).Field("EndMask", &Self::EndMask);
    type.Field("HasText", &Self::HasText).Field("groupID", &Self::groupID);
}

void DragGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    // The prompt does not wait for the routine, so the text may appear while the two places are
    // still being looked for.
    StartRoutine(Demonstrate());
    if (HasText) {
        Prompt(groupID);
    }
}

Routine DragGuideItemView::Demonstrate() {
    if (!start) {
        co_await Locate(startID, start);
    }
    if (!end) {
        co_await Locate(endID, end);
    }
    // The item itself has to catch the start of the drag, so it takes on the size of dragMask,
    // which must therefore be set.
    Owner().SetSize(dragMask->Size());
    // The owner moves first: a mask that is its child would otherwise be carried off its place
    // again.
    MoveTo(*start, {Owner(), dragMask, StartMask});
    MoveTo(*end, {dropMask, EndMask});

    fingerAnimator = Owner().GetOrAddComponent<DragFingerAnimator>();
    fingerAnimator->fingerImage = guideView->dragFinger;
    fingerAnimator->start = start;
    fingerAnimator->end = end;
    fingerAnimator->Play();
}

void DragGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    // Emptying the field also makes OnBeginDrag refuse new drags, while one already under way
    // keeps its component and can still end.
    if (const Ref<DragFingerAnimator> animator = std::exchange(fingerAnimator, {})) {
        animator->Stop();
    }
}

void DragGuideItemView::OnBeginDrag(ui::PointerEventData& event) {
    // Looked up anew for each try, since a slot's view may be replaced at any time.
    dragableComponent = fingerAnimator && start ? start->GetComponentInChildren<Dragable>() : nullptr;
    if (dragableComponent) {
        dragableComponent->OnBeginDrag(event);
    }
}

void DragGuideItemView::OnDrag(ui::PointerEventData& event) {
    if (dragableComponent) {
        dragableComponent->OnDrag(event);
    }
}

void DragGuideItemView::OnEndDrag(ui::PointerEventData& event) {
    // Cleared before the call, so one drag is ended only once. A drag that never found a component
    // is ignored.
    if (const Ref<Dragable> dragged = std::exchange(dragableComponent, {})) {
        dragged->OnEndDrag(event);
    }
}

}  // namespace fendrake
