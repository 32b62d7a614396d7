#pragma once

#include "app/events/event_item.h"
#include "app/scene/game_behaviour.h"
#include "engine/ui/events.h"

namespace fendrake {

/// Takes what is dragged onto its object. Only the front one under the pointer hears of a drop.
class IDropable {
public:
    virtual void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) = 0;

protected:
    ~IDropable() = default;
};

/// Dispatches an event whenever something is dropped on it.
class DragingHandler : public GameBehaviour, public IDropable {
public:
    static void Describe(Type<DragingHandler>& type);

    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;

    EventItem eventItem;
    bool dispatchEvent = false;
};

/// Keeps drops from whatever is behind it.
class DropMask : public GameBehaviour, public IDropable {
public:
    void OnDrop(SceneObject& /*obj*/, ui::PointerEventData& /*eventData*/) override {}
};

}  // namespace fendrake
