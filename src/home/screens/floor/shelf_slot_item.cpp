/*
 * Draws shelf slots and the snacks on them, and accepts snacks dropped on a slot or on the floor.
 * A slot item follows one slot of the model and passes its element to the snack view, which
 * subscribes to that element's level changes. Drops do not redraw anything here: they ask the
 * dragged view to move, and the slot update event brings the display up to date.
 */
#include "home/screens/floor/shelf_slot_item.h"

#include "app/audio/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/table/element_item_view.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/sprite_config.h"
#include "shop/table/game_model.h"

namespace fendrake {

void ShelElementItem::Describe(Type<ShelElementItem>& type) {
    type.Extends<GameBehaviour>()
        .Field("spriteRoot", &ShelElementItem::spriteRoot)
        .Field("text", &ShelElementItem::text);
}

void ShelElementItem::SetData(Element& shown) {
    // Resetting first drops the subscription to the previous element. It also keeps the handler
    // single when the same element is set again, as UpdateView does on every refresh of an
    // occupied slot.
    Reset();
    element = shown;
    shown.levelTrigger.OnUpdate += {this, &ShelElementItem::UpdateState};
    UpdateState();
}

void ShelElementItem::Reset() {
    if (const Ref<Element> old = std::exchange(element, {})) {
        old->levelTrigger.OnUpdate.RemoveAll(*this);
    }
    HideCopies();
}

void ShelElementItem::HideCopies() {
    for (const Ref<SceneObject>& copy : spriteRoot->Children()) {
        // A running or delayed tween would scale the copy up again after it was hidden, so it is
        // killed before the scale goes to zero.
        Animate::Kill(*copy);
        copy->SetLocalScale({});
    }
}

void ShelElementItem::UpdateState() {
    text->SetText(fmt::to_string(element->Level()));
    spriteRoot->SetActive(element->state() == Element::State::Selling || element->state() == Element::State::Launching);
    HideCopies();
    for (float delay = 0; const Ref<SceneObject>& copy : spriteRoot->Children()) {
        SpriteConfig::Instance().SetSprite(*element, copy->GetComponent<ui::Image>());
        // Each copy starts 0.1 seconds after the one before and grows for 0.3, so the third starts
        // at 0.2 and is full size at 0.5.
        Animate::Scale(*copy, 1, 0.3f).SetEase(EaseType::EaseOutBounce).SetDelay(delay);
        delay += 0.1f;
    }
}

void ShelfSlotItem::Describe(Type<ShelfSlotItem>& type) {
    using Self = ShelfSlotItem;
    type.Extends<GameBehaviour>().Field("curElement", &Self::curElement).Field("lockObj", &Self::lockObj);
    type.Field("effectPos", &Self::effectPos)
        .Listen(GameEvent::OnShelfSlotUpdate, "OnShelfSlotUpdate", &Self::OnShelfSlotUpdate);
}

void ShelfSlotItem::SetData(ShelfSlot& slot) {
    // Setting the slot that is already shown changes nothing, so a shelf refresh does not replay
    // the pop-up or the effect.
    if (std::exchange(shelfSlot, slot) != &slot) {
        UpdateView(true);
    }
}

void ShelfSlotItem::OnShelfSlotUpdate(Ref<ShelfSlot> slot) {
    // The event reaches every slot item, and only the one showing that slot reacts. The null test
    // matters because an item without a slot would otherwise match an empty argument.
    if (slot && slot == shelfSlot) {
        UpdateView(false);
    }
}

void ShelfSlotItem::UpdateView(bool isInit) {
    // A locked slot is treated as empty whatever it holds, so the lock and a snack are never shown
    // together.
    const Ref<Element> element = shelfSlot->isLock ? nullptr : shelfSlot->element();
    lockObj->SetActive(shelfSlot->isLock);
    curElement->Owner().SetActive(static_cast<bool>(element));
    if (element) {
        curElement->SetData(*element);
        EffectConfig::Instance().PutOnEffect(effectPos);
    } else {
        // Ends the subscription, so the hidden view no longer answers level changes of the element
        // that left.
        curElement->Reset();
    }
    if (!isInit && !shelfSlot->isLock) {
        AudioManager::PlayClip(element ? AudioManager::Clip::上架 : AudioManager::Clip::下架);
    }
}

void ShelfSlotItem::OnDrop(SceneObject& obj, ui::PointerEventData& /*eventData*/) {
    if (const Ref<ElementItemView> view = obj.GetComponent<ElementItemView>()) {
        view->MoveToShelfSlot(*shelfSlot);
    }
}

void FloorActor::OnDrop(SceneObject& obj, ui::PointerEventData& /*eventData*/) {
    const Ref<ElementItemView> view = obj.GetComponent<ElementItemView>();
    // The slot comes from the model, not from the shelf views. With every slot taken there is
    // none, and the drop is ignored.
    const Ref<ShelfSlot> slot = GetModel<GameModel>().FindEmptyShelfSlot();
    if (view && slot) {
        view->MoveToShelfSlot(*slot);
    }
}

}  // namespace fendrake
