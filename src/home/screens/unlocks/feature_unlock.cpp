/*
 * Carries a newly opened feature from its announcement to its button. OnUnlock queues the
 * announcement, and when that has played, OnNewUIOpen is dispatched, which is what makes the
 * matching button light up. The hint text listens to OnUnlock itself and so does not wait for the
 * announcement. Buttons and hints also read the present state whenever they are enabled.
 */
#include "home/screens/unlocks/feature_unlock.h"

#include "app/scene/resources_manager.h"
#include "app/time/task_queue_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "home/screens/widgets/button_widgets.h"
#include "shop/presentation/effect_config.h"

namespace fendrake {
namespace {

constexpr float kEntryDelay = 0.1f;
constexpr float kEntryFlight = 0.5f;

}  // namespace

void UnLockTriggerView::Describe(Type<UnLockTriggerView>& type) {
    type.Extends<View>().Field("iconImage", &UnLockTriggerView::iconImage).Field("text", &UnLockTriggerView::text);
    type.Field("animtor", &UnLockTriggerView::animtor)
        .Listen(UnlockEvent::OnUnlock, "OnUnlock", &UnLockTriggerView::OnUnlock);
}

void UnLockTriggerView::OnUnlock(const UnLockData& data) {
    // Only queued here; StartAnim runs when the queue calls for it.
    const auto announce = [this, feature = Ref(&data)] { return StartAnim(feature); };
    TaskQueueManager::Instance().Enqueue("UnlockAnnouncement", {this, announce}, true);
}

Routine UnLockTriggerView::StartAnim(Ref<const UnLockData> data) {
    // Held by the coroutine itself, so the check after the wait reads no member of the view.
    const Ref<Animator> show = animtor;
    Owner().SetActive(true);
    iconImage->sprite = ResourcesManager::LoadAsset<Sprite>(data->Vo->AnimSprite);
    text->SetTerm(data->Vo->NameKey);
    show->Owner().SetActive(true);
    co_await RealSeconds(show->CurrentLength());
    Dispatch(ViewEvent::OnNewUIOpen, *data);
    // The animator's object may have gone during the wait or while the event was handled.
    if (show) {
        show->Owner().SetActive(false);
    }
}

void UnlockEntryTrigger::Describe(Type<UnlockEntryTrigger>& type) {
    type.Extends<GameBehaviour>().Field("m_type", &UnlockEntryTrigger::m_type).Field("icon", &UnlockEntryTrigger::icon);
    type.Action("PlayAnim", &UnlockEntryTrigger::PlayAnim);
}

// The icon stays hidden for 0.1 seconds and then flies for 0.5, so it lands 0.6 seconds after the
// call.
void UnlockEntryTrigger::PlayAnim() {
    Owner().SetActive(true);
    icon->SetActive(false);
    Invoke({this, &UnlockEntryTrigger::FlyIn}, kEntryDelay);
}

void UnlockEntryTrigger::FlyIn() {
    icon->SetActive(true);
    // The two empty vectors mean different points: here the origin of the world, in the next call
    // the origin of the icon's parent.
    icon->SetPosition({});
    Animate::MoveLocal(*icon, {}, kEntryFlight);
}

void UnlockStateCtrl::Describe(Type<UnlockStateCtrl>& type) {
    type.Extends<GameBehaviour>()
        .Field("unlockType", &UnlockStateCtrl::unlockType)
        .Field("Effect", &UnlockStateCtrl::Effect)
        .Field("badge", &UnlockStateCtrl::badge);
    // Waits for the end of the announcement, not for the unlocking itself, although the handler is
    // named OnUnlock.
    type.Listen(ViewEvent::OnNewUIOpen, "OnUnlock", &UnlockStateCtrl::OnUnlock);
}

void UnlockStateCtrl::OnEnable() {
    GameBehaviour::OnEnable();
    // Events are heard only while active, so a feature may have opened unnoticed in the meantime.
    UpdateState();
}

// Image, selectable and badge are each optional, so the same component suits objects that lack
// some of them.
void UnlockStateCtrl::UpdateState() {
    const bool isOpen = UnLockController::Ins().IsUnlock(unlockType);
    GreySpriteToggle::SetValue(Owner(), !isOpen);
    if (const Ref<ui::Image> image = GetComponent<ui::Image>()) {
        image->raycastTarget = isOpen;
    }
    if (const Ref<ui::Selectable> button = GetComponent<ui::Selectable>()) {
        button->interactable = isOpen;
    }
    if (badge) {
        // Made transparent rather than deactivated, so whatever runs on the badge's object goes
        // on.
        badge->alpha = isOpen ? 1 : 0;
    }
}

void UnlockStateCtrl::OnUnlock(const UnLockData& data) {
    if (data.UnlockType() == unlockType) {
        EffectConfig::PlayEffect(Effect, Owner());
        UpdateState();
    }
}

void UnlockText::Describe(Type<UnlockText>& type) {
    type.Extends<GameBehaviour>().Field("unlockType", &UnlockText::unlockType);
    type.Listen(UnlockEvent::OnUnlock, "UpdateState", &UnlockText::UpdateState);
}

void UnlockText::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateState();
}

// The object must have a text component, which is dereferenced unchecked. The parameter is set
// even when the text is hidden.
void UnlockText::UpdateState() {
    const UnLockData& feature = UnLockController::Ins().GetInfo(unlockType);
    ui::Text& hint = *GetComponent<ui::Text>();
    hint.SetEnabled(!feature.IsUnlock);
    hint.SetParameter({"value", feature.Value()});
}

}  // namespace fendrake
