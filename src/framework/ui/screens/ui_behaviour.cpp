/*
 * Sets up a screen's root object and ties its tweens to pointer events. OnCreate makes sure of a
 * canvas and a raycaster, sorts the tweens below into lists by control and trigger, then
 * subscribes the triggered ones to the listener on their own objects. Show and Back reach the
 * pools through the UIController, and Sort passes the screen to the UISortings below it.
 */
#include "framework/ui/screens/ui_behaviour.h"

#include "engine/ui/raycaster.h"
#include "framework/core/scene/scene_object_extension.h"
#include "framework/core/util/array_extension.h"
#include "framework/ui/events/ui_event_listener.h"
#include "framework/ui/screens/ui_controller.h"
#include "framework/ui/screens/ui_sorting.h"

namespace Zanvo {
namespace {

using PointerHandler = Delegate<void(Ref<SceneObject>, ui::PointerEventData&)>;

PointerHandler Restarts(const Ref<TweenBase>& tween) {
    return {tween, [tween](Ref<SceneObject>, ui::PointerEventData&) { tween->Restart(); }};
}

}  // namespace

void UIBehaviour::Describe(Type<UIBehaviour>& type) {
    type.Extends<Component>().Field("layer", &UIBehaviour::layer);
    type.Action("OnUISpawn", &UIBehaviour::OnUISpawn).Action("OnUIDespawn", &UIBehaviour::OnUIDespawn);
}

std::string UIBehaviour::UIName() const {
    return Class().name;
}

Routine UIBehaviour::PreLoadAsync() {
    PreLoad();
    co_await NextFrame{};
}

void UIBehaviour::Show() {
    // A layer without a pool makes this call do nothing.
    if (const Ref<UIPool> shownBy = UIController::Ins()->PoolOf(layer)) {
        shownBy->Show(UIPool::Load(UIName()));
    }
}

void UIBehaviour::Back() {
    UIController::Ins()->Back();
}

void UIBehaviour::OnCreate() {
    canvas = SceneObjectExtension::GetOrAddComponent<ui::Canvas>(Owner());
    SceneObjectExtension::GetOrAddComponent<ui::GraphicRaycaster>(Owner());
    // Must come before the subscriptions, which walk the trigger list that it fills.
    CacheTweens(false);
    InitZvUITriggerEvent();
}

void UIBehaviour::Sort(bool force) {
    // Sortings added after the first search are missed until a forced call; references that have
    // become empty are passed over.
    if (!uiSortings || force) {
        uiSortings = Owner().GetComponentsInChildren<UISorting>();
    }
    for (const Ref<UISorting>& sorting : *uiSortings) {
        if (sorting) {
            sorting->Sort(*this);
        }
    }
}

void UIBehaviour::CacheTweens(bool force) {
    if (isTweenCached && !force) {
        return;
    }
    const std::vector<Ref<TweenBase>> tweens = Owner().GetComponentsInChildren<TweenBase>();
    const auto controlled = [&](ZvUIControlType control) {
        return ArrayExtension::Find(tweens,
                                    [control](const Ref<TweenBase>& tween) { return tween->Control == control; });
    };
    // The lists overlap: a tween set to Show is in controlTweens and showTweens, and in
    // triggerTweens as well if it has a trigger.
    controlTweens = ArrayExtension::Find(
        tweens, [](const Ref<TweenBase>& tween) { return tween->Control != ZvUIControlType::None; });
    showTweens = controlled(ZvUIControlType::Show);
    hideTweens = controlled(ZvUIControlType::Hide);
    showHideTweens = controlled(ZvUIControlType::ShowHide);
    triggerTweens = ArrayExtension::Find(
        tweens, [](const Ref<TweenBase>& tween) { return tween->Trigger != ZvUITriggerType::None; });
    isTweenCached = true;
}

// Adds handlers and removes none, so a second call subscribes the same tweens again. Tweens found
// by a later forced CacheTweens get no handlers from that call alone.
void UIBehaviour::InitZvUITriggerEvent() {
    for (const Ref<TweenBase>& tween : triggerTweens) {
        UIEventListener& hub = *UIEventListener::Get(tween->Owner());
        switch (tween->Trigger) {
            case ZvUITriggerType::None:
                break;
            case ZvUITriggerType::Enter:
                hub.onEnter += Restarts(tween);
                break;
            case ZvUITriggerType::Leave:
                hub.onExit += Restarts(tween);
                break;
            case ZvUITriggerType::Hover:
                // Hover swings the tween back and forth while the pointer is over the object.
                // Leaving sets Once before playing backwards, which takes the tween out of the
                // swing set on entry.
                hub.onEnter += {tween, [tween](Ref<SceneObject>, ui::PointerEventData&) {
                                    tween->PlayType = PlayType::PingPong;
                                    tween->Play();
                                }};
                hub.onExit += {tween, [tween](Ref<SceneObject>, ui::PointerEventData&) {
                                   tween->PlayType = PlayType::Once;
                                   tween->PlayBackwordImmediately();
                               }};
                break;
            case ZvUITriggerType::Down:
                hub.onDown += Restarts(tween);
                break;
            case ZvUITriggerType::Up:
                hub.onUp += Restarts(tween);
                break;
            case ZvUITriggerType::Click:
                hub.onClick += Restarts(tween);
                break;
            case ZvUITriggerType::DoubleClick:
                hub.onDoubleClick += Restarts(tween);
                break;
        }
    }
}

}  // namespace Zanvo
