#pragma once

#include "engine/ui/forward.h"
#include "home/screens/drag/drop_targets.h"

namespace fendrake {

/// The bin, which sells the snack that is dropped into it. It grows during a drag, and opens under the finger.
class DeleteSlotItem : public GameBehaviour, public IDropable {
public:
    static void Describe(Type<DeleteSlotItem>& type);

    void OnDrop(SceneObject& obj, ui::PointerEventData& eventData) override;

private:
    void Update() override;
    void OnBeginDrag() { SetDragging(true); }
    void OnEndDrag() { SetDragging(false); }
    void SetDragging(bool value);

    Ref<Animator> animator;
    bool isdrag = false;
};

}  // namespace fendrake
