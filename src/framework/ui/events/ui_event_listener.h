#pragma once

#include "engine/ui/event_system.h"
#include "framework/framework.h"

namespace engine::ui {
class ScrollView;
}

namespace Zanvo {

// Handlers are given the listener's own object and the event.
using UIPointerEventDelegate = Multicast<Ref<SceneObject>, ui::PointerEventData&>;
using UIBaseEventDelegate = Multicast<Ref<SceneObject>, ui::EventData&>;
using UIAxisEventDelegate = Multicast<Ref<SceneObject>, ui::MoveEventData&>;

/// Turns the events that reach its object into callback lists: `UIEventListener::Get(board)->onDrag += ...`.
class UIEventListener : public Component,
                        public ui::PointerClickHandler,
                        public ui::PointerDownHandler,
                        public ui::PointerEnterHandler,
                        public ui::PointerExitHandler,
                        public ui::PointerUpHandler,
                        public ui::SelectHandler,
                        public ui::UpdateSelectedHandler,
                        public ui::DeselectHandler,
                        public ui::DropHandler,
                        public ui::MoveHandler,
                        public ui::BeginDragHandler,
                        public ui::InitializePotentialDragHandler,
                        public ui::DragHandler,
                        public ui::EndDragHandler,
                        public ui::ScrollHandler {
public:
    /// The object's listener, added if it has none.
    static Ref<UIEventListener> Get(Ref<SceneObject> object);

    Placement& Rect() const { return Owner(); }

    /// Drags and the wheel go on to this view, so that a list still scrolls by an item that listens.
    virtual void SetScrollView(Ref<ui::ScrollView> view) { scrollView = view; }

    /// Hands an event to the other objects under the pointer, front first; with `onlyOne`, just to the first, whether
    /// or not that handles it: `PassEvent(event, &ui::PointerClickHandler::OnPointerClick, true)`.
    template <class Role>
    static void PassEvent(Ref<ui::PointerEventData> data, void (Role::*function)(ui::PointerEventData&), bool onlyOne) {
        for (const Ref<SceneObject>& other : OthersUnder(data)) {
            ui::EventSystem::Execute(other, function, *data);
            if (onlyOne) {
                return;
            }
        }
    }

    /// The same among the objects that have a TComponent, each of which is then shown to `callback`.
    template <class TComponent, class Role>
    static void PassEvent(Ref<ui::PointerEventData> data, void (Role::*function)(ui::PointerEventData&), bool onlyOne,
                          const Delegate<void(Ref<TComponent>)>& callback) {
        for (const Ref<SceneObject>& other : OthersUnder(data)) {
            if (const Ref<TComponent> component = other ? other->GetComponent<TComponent>() : nullptr) {
                ui::EventSystem::Execute(other, function, *data);
                callback(component);
                if (onlyOne) {
                    return;
                }
            }
        }
    }

    void OnPointerClick(ui::PointerEventData& event) override;
    void OnPointerDown(ui::PointerEventData& event) override { onDown(Owner(), event); }
    void OnPointerEnter(ui::PointerEventData& event) override { onEnter(Owner(), event); }
    void OnPointerExit(ui::PointerEventData& event) override { onExit(Owner(), event); }
    void OnPointerUp(ui::PointerEventData& event) override { onUp(Owner(), event); }
    void OnSelect(ui::EventData& event) override { onSelect(Owner(), event); }
    void OnUpdateSelected(ui::EventData& event) override { onUpdateSelect(Owner(), event); }
    void OnDeselect(ui::EventData& event) override { onDeSelect(Owner(), event); }
    void OnDrop(ui::PointerEventData& event) override { onDrop(Owner(), event); }
    void OnMove(ui::MoveEventData& event) override { onMove(Owner(), event); }
    void OnBeginDrag(ui::PointerEventData& event) override;
    void OnInitializePotentialDrag(ui::PointerEventData& event) override;
    void OnDrag(ui::PointerEventData& event) override;
    void OnEndDrag(ui::PointerEventData& event) override;
    void OnScroll(ui::PointerEventData& event) override;

    UIPointerEventDelegate onClick;
    /// Follows onClick on the second of two quick clicks, by the scene's clock.
    UIPointerEventDelegate onDoubleClick;
    UIPointerEventDelegate onDown;
    UIPointerEventDelegate onEnter;
    UIPointerEventDelegate onExit;
    UIPointerEventDelegate onUp;
    UIBaseEventDelegate onSelect;
    UIBaseEventDelegate onUpdateSelect;
    UIBaseEventDelegate onDeSelect;
    UIPointerEventDelegate onDrag;
    UIPointerEventDelegate onInitializePotentialDrag;
    UIPointerEventDelegate onBeginDrag;
    UIPointerEventDelegate onEndDrag;
    UIPointerEventDelegate onDrop;
    UIPointerEventDelegate onScroll;
    UIAxisEventDelegate onMove;

private:
    static constexpr float kNever = -1;

    static std::vector<Ref<SceneObject>> OthersUnder(Ref<ui::PointerEventData> data);
    void RaiseAndForward(const UIPointerEventDelegate& list, void (ui::ScrollView::*forward)(ui::PointerEventData&),
                         ui::PointerEventData& event);

    Ref<ui::ScrollView> scrollView;
    float lastClickTime = kNever;
};

}  // namespace Zanvo
