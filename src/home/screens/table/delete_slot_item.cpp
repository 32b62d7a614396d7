/*
 * Runs the bin on the table: drag events set its size, each frame decides whether its lid is open,
 * and a drop deletes the snack.
 */
#include "home/screens/table/delete_slot_item.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/screen_space.h"
#include "home/screens/drag/dragable.h"
#include "home/screens/table/element_item_view.h"
#include "shop/presentation/effect_config.h"

namespace fendrake {

void DeleteSlotItem::Describe(Type<DeleteSlotItem>& type) {
    type.Extends<GameBehaviour>().Field("animator", &DeleteSlotItem::animator);
    type.Listen(InputEvent::OnBeginDrag, "OnBeginDrag", &DeleteSlotItem::OnBeginDrag)
        .Listen(InputEvent::OnEndDrag, "OnEndDrag", &DeleteSlotItem::OnEndDrag);
}

void DeleteSlotItem::SetDragging(bool value) {
    isdrag = value;
    // A short drag can end while the bin is still growing, so the running animation is stopped
    // before the next one starts.
    Animate::Kill(Owner());
    Animate::Scale(Owner(), isdrag ? 1.2f : 1, 0.2f);
}

void DeleteSlotItem::Update() {
    const Ref<ui::PointerEventData> pointer = DragableComponent::currentEventData();
    const bool open = isdrag && pointer && ui::ContainsScreenPoint(Owner(), pointer->position);
    // Acting only on a change makes the sound play once per opening instead of on every frame.
    if (animator && animator->GetBool("open") != open) {
        animator->SetBool("open", open);
        if (open) {
            AudioManager::PlayClip(AudioManager::Clip::垃圾桶打开);
        }
    }
}

void DeleteSlotItem::OnDrop(SceneObject& obj, ui::PointerEventData& /*eventData*/) {
    if (const Ref<ElementItemView> view = obj.GetComponent<ElementItemView>()) {
        view->DeleteElement();
        EffectConfig::Instance().PlayEffect(EffectConfig::EffectAsset::DeleteElement, Owner());
        AudioManager::PlayClip(AudioManager::Clip::垃圾桶);
        // This goes out after the deletion, so that listeners find the snack already gone. Dropped
        // objects without an ElementItemView are ignored.
        Dispatch(GameEvent::UpdateTableSlot);
    }
}

}  // namespace fendrake
