/*
 * Compares the pointer with the frame before and calls the handlers of the objects concerned.
 * RunFrame casts once, and hovering, pressing, dragging, releasing and scrolling all use that hit
 * and one shared PointerEventData. Press records who will hear of the release, the click and the
 * drag; Drag may withdraw the click, and Release clears the record. The selected object is kept
 * apart from this and outlasts the press. The free functions below cast afresh or reach the
 * engine's one Dispatcher.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/screen_space.h"

namespace engine::ui::EventSystem {
namespace {

/// How far a pressed pointer moves before it drags, in canvas pixels.
constexpr float kDragThreshold = 20;

/// Follows the pointer from frame to frame.
class Dispatcher : public Object {
public:
    Dispatcher() { Engine::On(Phase::Input, {this, &Dispatcher::RunFrame}); }

    Ref<SceneObject> selected;
    EventData selection;

private:
    void RunFrame() {
        // Comes before the early return, so the selected object hears of every frame, even while
        // the pointer rests.
        Execute(selected, &UpdateSelectedHandler::OnUpdateSelected, selection);
        pointer.delta = Input::PointerPosition() - lastPosition;
        // Handlers may have rewritten the event to forward it, so nothing is carried over in its position.
        pointer.position = lastPosition = Input::PointerPosition();
        pointer.scrollDelta = {0, Input::WheelTurn()};
        const bool moved = pointer.delta != Vec2{};
        // A resting pointer costs no cast. Objects that move beneath it are therefore told of
        // entering or leaving only at its next movement, press, release or wheel turn.
        if (!moved && !Input::WasPointerPressed() && !Input::WasPointerReleased() && Input::WheelTurn() == 0) {
            return;
        }
        pointer.currentRaycast = Raycast(pointer.position);
        Hover();
        // A press takes the place of a drag in its frame, but a release can follow in the same
        // one, so a tap shorter than a frame still clicks.
        if (Input::WasPointerPressed()) {
            Press();
        } else if (moved && pointer.pointerDrag) {
            Drag();
        }
        if (Input::WasPointerReleased()) {
            Release();
        }
        if (Input::WheelTurn() != 0) {
            ExecuteUpwards(pointer.currentRaycast.object, &ScrollHandler::OnScroll, pointer);
        }
    }

    void Hover() {
        std::vector<Ref<SceneObject>> under;
        for (Ref<SceneObject> object = pointer.currentRaycast.object; object; object = object->Parent()) {
            under.push_back(object);
        }
        const std::vector<Ref<SceneObject>> before = std::exchange(hovered, under);
        // Ancestors common to both lists hear nothing: moving from B to its sibling C tells B of
        // leaving and C of entering, but not their parent. All exits come before the first enter.
        for (const Ref<SceneObject>& object : before) {
            if (std::ranges::count(under, object) == 0) {
                Execute(object, &PointerExitHandler::OnPointerExit, pointer);
            }
        }
        for (const Ref<SceneObject>& object : under) {
            if (std::ranges::count(before, object) == 0) {
                Execute(object, &PointerEnterHandler::OnPointerEnter, pointer);
            }
        }
    }

    void Press() {
        const Ref<SceneObject> hit = pointer.currentRaycast.object;
        pointer.delta = {};
        pointer.pressPosition = pointer.position;
        pointer.pressRaycast = pointer.currentRaycast;
        // Reset at each press, before OnInitializePotentialDrag gets its chance to clear the
        // threshold for this drag.
        pointer.eligibleForClick = pointer.useDragThreshold = true;
        clickHandler = FindHandler<PointerClickHandler>(hit);
        // Where nothing can be selected this passes an empty object, so pressing there deselects.
        Select(FindHandler<SelectHandler>(hit));
        const Ref<SceneObject> pressed = ExecuteUpwards(hit, &PointerDownHandler::OnPointerDown, pointer);
        // Without a handler for the press, the object to be clicked stands in, and so still hears
        // OnPointerUp.
        pointer.pointerPress = pressed ? pressed : clickHandler;
        pointer.pointerDrag = FindHandler<DragHandler>(hit);
        Execute(pointer.pointerDrag, &InitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
    }

    void Drag() {
        if (!pointer.dragging) {
            // The pointer is measured in screen pixels, so the threshold is converted: on a screen
            // 540 wide, 20 * 540 / 1080 = 10.
            const float threshold = kDragThreshold * Screen::Size().x / Screen::kCanvasWidth;
            if (pointer.useDragThreshold && glm::distance(pointer.position, pointer.pressPosition) < threshold) {
                return;
            }
            // Sent once per drag, while `dragging` is still false; the first OnDrag follows in the
            // same frame.
            Execute(pointer.pointerDrag, &BeginDragHandler::OnBeginDrag, pointer);
            pointer.dragging = true;
            // Scrolling a list lets go of the button that the finger came down on.
            if (pointer.pointerPress != pointer.pointerDrag) {
                pointer.eligibleForClick = false;
                // Emptying pointerPress here keeps Release from sending a second OnPointerUp. An
                // object that takes both press and drag skips this, and can still be clicked after
                // dragging.
                Execute(std::exchange(pointer.pointerPress, {}), &PointerUpHandler::OnPointerUp, pointer);
            }
        }
        Execute(pointer.pointerDrag, &DragHandler::OnDrag, pointer);
    }

    void Release() {
        const Ref<SceneObject> hit = pointer.currentRaycast.object;
        Execute(pointer.pointerPress, &PointerUpHandler::OnPointerUp, pointer);
        // Handlers are compared, not hits, so sliding from a button's label to its icon still
        // clicks. If both are empty, Execute finds nobody to call.
        if (pointer.eligibleForClick && FindHandler<PointerClickHandler>(hit) == clickHandler) {
            Execute(clickHandler, &PointerClickHandler::OnPointerClick, pointer);
        }
        if (pointer.dragging) {
            // The drop target hears first, while pointerDrag still names what was dragged.
            ExecuteUpwards(hit, &DropHandler::OnDrop, pointer);
            Execute(pointer.pointerDrag, &EndDragHandler::OnEndDrag, pointer);
        }
        // Cleared last, because the handlers above may read these fields.
        pointer.pointerPress = pointer.pointerDrag = clickHandler = nullptr;
        pointer.dragging = pointer.eligibleForClick = false;
    }

    PointerEventData pointer;
    Vec2 lastPosition{};
    Ref<SceneObject> clickHandler;
    /// From the object that was hit up to its root.
    std::vector<Ref<SceneObject>> hovered;
};

}  // namespace

void Start() {
    // Asking for the dispatcher is enough: its constructor hooks RunFrame into the input phase.
    PerEngine<Dispatcher>();
}

std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) {
    return Raycaster::CastAll(screenPoint);
}

RaycastResult Raycast(Vec2 screenPoint) {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult() : hits.front();
}

bool IsPointerOverObject() {
    // Casts at the present position, so the answer does not depend on whether RunFrame has run yet
    // this frame.
    return static_cast<bool>(Raycast(Input::PointerPosition()).object);
}

bool IsReachable(const SceneObject& object) {
    const Ref<Camera> camera = object.IsActive() ? CameraOf(object) : nullptr;
    if (!camera) {
        return false;
    }
    // Only the middle is tested: an object covered there counts as out of reach even if its edges
    // show.
    const Ref<SceneObject> hit = Raycast(Vec2(camera->WorldToScreen(Vec3(object.WorldRect().Center(), 0)))).object;
    return hit && hit->IsChildOf(object);
}

Ref<SceneObject> Selected() {
    return PerEngine<Dispatcher>().selected;
}

void Select(Ref<SceneObject> object) {
    Dispatcher& dispatcher = PerEngine<Dispatcher>();
    // The new selection is stored before either event, so a handler that asks Selected() gets the
    // new object. Selecting the same object again sends nothing, and either side may be empty.
    if (const Ref<SceneObject> old = std::exchange(dispatcher.selected, object); old != object) {
        Execute(old, &DeselectHandler::OnDeselect, dispatcher.selection);
        Execute(object, &SelectHandler::OnSelect, dispatcher.selection);
    }
}

}  // namespace engine::ui::EventSystem
