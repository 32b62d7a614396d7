#pragma once

#include "engine/ui/events.h"
#include "home/guide/items/guide_item.h"

namespace fendrake {

class Dragable;
class DragFingerAnimator;

/// Has the player drag something from one place to another. The item takes the drag and passes it on; a
/// DragEndGuideTrigger on `dropMask` ends it.
class DragGuideItemView : public GuideItem,
                          public ui::BeginDragHandler,
                          public ui::DragHandler,
                          public ui::EndDragHandler {
public:
    static void Describe(Type<DragGuideItemView>& type);

    void OnBeginDrag(ui::PointerEventData& event) override;
    void OnDrag(ui::PointerEventData& event) override;
    void OnEndDrag(ui::PointerEventData& event) override;

    /// Found by the identities unless they are set.
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Identity startID;
    Identity endID;
    /// Where the drag may begin, and where it must end.
    Ref<SceneObject> dragMask;
    Ref<SceneObject> dropMask;
    /// Marks to show at the two places, if any.
    Ref<SceneObject> StartMask;
    Ref<SceneObject> EndMask;
    bool HasText = false;
    int groupID = 0;

private:
    void PlayAnim() override;
    void StopAnim() override;
    Routine Demonstrate();

    Ref<DragFingerAnimator> fingerAnimator;
    Ref<Dragable> dragableComponent;
};

}  // namespace fendrake
