#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace engine::ui {

/// An object under the pointer, and the camera that shows it there.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Camera> camera;
};

/// What every event of the interface carries.
struct EventData : Object {};

enum class PointerButton { Primary, Secondary, Middle };

/// The pointer as an event finds it. Points are screen pixels. The event system has one of these, which lives as long
/// as the engine.
struct PointerEventData : EventData {
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// In notches of the wheel.
    Vec2 scrollDelta{};
    PointerButton button = PointerButton::Primary;

    /// What is in front under the pointer now, and what was at the press.
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    /// The objects that will hear of the release, and of dragging.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;

    bool dragging = false;
    bool eligibleForClick = false;
    /// Cleared in OnInitializePotentialDrag, the drag begins with the first movement.
    bool useDragThreshold = true;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct MoveEventData : EventData {
    MoveDirection direction = MoveDirection::None;
};

// The roles that a component takes on by deriving from them. An event goes to the nearest object, at or above the one
// that was hit, with an enabled component in that role.

/// Pressed and released over the same handler, with no other object's drag in between.
struct PointerClickHandler {
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

struct PointerDownHandler {
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
struct PointerUpHandler {
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Entering and leaving are told to every object that the pointer has come into or out of, ancestors included.
struct PointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

/// The object with this role gets the three other events of a drag too.
struct DragHandler {
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct InitializePotentialDragHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

struct BeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct EndDragHandler {
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// A drag was released over the object.
struct DropHandler {
    virtual void OnDrop(PointerEventData& event) = 0;
};

struct ScrollHandler {
    virtual void OnScroll(PointerEventData& event) = 0;
};

/// A press selects the object with this role, which then gets the three events below.
struct SelectHandler {
    virtual void OnSelect(EventData& event) = 0;
};

struct UpdateSelectedHandler {
    virtual void OnUpdateSelected(EventData& event) = 0;
};

struct DeselectHandler {
    virtual void OnDeselect(EventData& event) = 0;
};

struct MoveHandler {
    virtual void OnMove(MoveEventData& event) = 0;
};

}  // namespace engine::ui
