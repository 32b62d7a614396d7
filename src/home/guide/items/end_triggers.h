#pragma once

#include "home/guide/items/guide_item.h"
#include "home/screens/drag/drop_targets.h"

// Components of an item's template that end it once the real thing has been used.
namespace fendrake {

/// Passes a tap on to the front control under its own middle.
class ClickEndGuideTrigger : public Component, public ui::PointerClickHandler {
public:
    static void Describe(Type<ClickEndGuideTrigger>& type);

    void OnPointerClick(ui::PointerEventData& event) override;

    Ref<GuideItem> guideItem;
};

/// Passes a drop on to the front drop target under its own middle, through any DropMask.
class DragEndGuideTrigger : public Component, public IDropable {
public:
    static void Describe(Type<DragEndGuideTrigger>& type);

    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;

    Ref<GuideItem> guideItem;
};

/// Ends the item on its own object when an event comes.
class EventEndGuideTrigger : public GameBehaviour {
public:
    static void Describe(Type<EventEndGuideTrigger>& type);

    /// Starts listening, as it does when its item is shown.
    void OnPlay();

    EventItem endTrigger;

private:
    void Start() override { OnPlay(); }
    void OnTrigger();
    void StopListening();
};

}  // namespace fendrake
