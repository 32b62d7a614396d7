/*
 * Sets up the tutorial's stage and runs the effects that its items share. Creation publishes the
 * stage as the engine's one instance and then makes the triggers, which find it through the static
 * accessors. A talk passes through three states, a pause, typing and fully shown, and the meaning
 * of a tap depends on which it is in. The spotlight and the finger are animated in real time, so
 * stopping the game's clock does not freeze them.
 */
#include "home/guide/guide_view.h"

#include "engine/animation/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/guide/guide_trigger.h"
#include "home/guide/presentation/story_view.h"
#include "home/guide/presentation/typewriting_effect.h"
#include "shop/guide/guide_config.h"

namespace fendrake {
namespace {

constexpr float kTalkPause = 0.5f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kSpotlightStartScale = 10;

}  // namespace

void GuideView::Describe(Type<GuideView>& type) {
    using Self = GuideView;
    type.Extends<UIBehaviour>().Field("triggerRoot", &Self::triggerRoot).Field("storyView", &Self::storyView);
    type.Field("mask", &Self::mask).Field("blackBg", &Self::blackBg).Field("maskItem", &Self::maskItem);
    type.Field("clickFinger", &Self::clickFinger).Field("arrowFinger", &Self::arrowFinger);
    type.Field("dragFinger", &Self::dragFinger);
    type.Field("talkObj", &Self::talkObj).Field("talkText", &Self::talkText).Field("typewriting", &Self::typewriting);
    type.Action("OnClickTalkMask", &Self::OnClickTalkMask);
}

void GuideView::OnCreate() {
    UIBehaviour::OnCreate();
    // Set before the triggers are made, since their checks go through Instance(), and IsGuiding()
    // would answer false without it.
    PerEngine<Ref<GuideView>>() = this;
    mask->SetActive(false);
    maskItem->SetActive(false);
    CreateTriggers();
}

void GuideView::CreateTriggers() {
    for (const auto& [step, original] : GuideConfig::Instance().triggers) {
        if (original && !GuideController::Ins().IsFinished(step)) {
            const Ref<GuideTrigger> trigger = Instantiate(*original, triggerRoot)->GetComponent<GuideTrigger>();
            // The step comes from the configuration's key and replaces whatever the template
            // carries, so one template can serve several steps.
            trigger->guideStep = step;
            trigger->Init(*this);
        }
    }
}

void GuideView::SetTalk(std::string text, Action callBack) {
    talkObj->SetActive(true);
    talkText->SetText({});
    // Makes taps count for nothing until the text is in place; a tap during the pause would
    // otherwise close an empty box and call back early.
    waitTalk = true;
    talk_callBack = std::move(callBack);
    const auto type = [this, text = std::move(text)] {
        talkText->SetText(text);
        typewriting->StartWriting();
        waitTalk = false;
    };
    DoAction(type, kTalkPause);
}

void GuideView::OnClickTalkMask() {
    if (waitTalk) {
        return;
    }
    if (typewriting->isShowing()) {
        // The first tap only completes the text. The box stays open, and the callback waits for
        // another tap.
        return typewriting->StopWriting();
    }
    // The box closes before the callback runs; in the other order, a talk opened by the callback
    // would be hidden at once.
    talkObj->SetActive(false);
    talk_callBack();
}

void GuideView::ShowMaskAnim(const Rect& worldArea) {
    // An earlier animation still running would go on changing the scale that is set below.
    Animate::Kill(*maskItem);
    maskItem->SetActive(true);
    maskItem->SetPosition(Vec3(worldArea.Center(), Owner().Position().z));
    // Turns a world size into the stage's local units: an area 4 by 2 under a world scale of 0.5
    // becomes 8 by 4.
    maskItem->SetSize(worldArea.Size() / Vec2(Owner().WorldScale()));
    maskItem->SetLocalScale(Vec3(kSpotlightStartScale));
    Animate::Scale(*maskItem, 1, kGlideSeconds).SetEase(EaseType::EaseOutQuart).InRealTime();
}

void GuideView::PointAt(const SceneObject& target) const {
    Animate::Kill(*clickFinger);
    clickFinger->SetActive(true);
    Animate::Move(*clickFinger, target.Position(), kGlideSeconds).InRealTime();
}

float GuideView::BgAlpha() const {
    return blackBg->color.a;
}

void GuideView::SetBgAlpha(float alpha) const {
    blackBg->color = Color::Black().WithAlpha(alpha);
}

}  // namespace fendrake
