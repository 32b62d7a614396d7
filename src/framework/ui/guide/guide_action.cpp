#include "framework/ui/guide/guide_action.h"

#include "framework/data/persistent/save_data.h"
#include "framework/ui/guide/guide_mask.h"

namespace Zanvo {

void GuideStep::Describe(Type<GuideStep>& type) {
    type.Extends<Component>().Field("guideObject", &GuideStep::guideObject);
}

Ref<GuideTrigger> GuideStep::CompleteTrigger() {
    if (!completeTrigger) {
        completeTrigger = GetComponent<GuideTrigger>();
    }
    return completeTrigger;
}

void GuideStep::Enable() {
    CompleteTrigger()->onTriggerCallback += {this, &GuideStep::Complete};
    CompleteTrigger()->Enable();
    if (guideObject) {
        guideObject->SetActive(true);
    }
}

void GuideStep::Disable() {
    CompleteTrigger()->onTriggerCallback -= {this, &GuideStep::Complete};
    CompleteTrigger()->Disable();
    if (guideObject) {
        guideObject->SetActive(false);
    }
}

void GuideStep::Complete() {
    action->NextSetp();
}

void GuideAction::Describe(Type<GuideAction>& type) {
    type.Extends<Component>().Field("key", &GuideAction::key).Field("guideMask", &GuideAction::guideMask);
    type.Field("steps", &GuideAction::steps).Field("onStart", &GuideAction::onStart);
    type.Field("onComplete", &GuideAction::onComplete);
}

void GuideAction::OnCreate() {
    index = 0;
    step = {};
    for (const Ref<GuideStep>& each : steps) {
        each->Owner().SetActive(false);
    }
}

Ref<GuideTrigger> GuideAction::StartTrigger() {
    if (!startTrigger) {
        startTrigger = GetComponent<GuideTrigger>();
    }
    return startTrigger;
}

bool GuideAction::IsComplete() const {
    return SaveData::GetValue(key, false);
}

void GuideAction::SetIsComplete(bool complete) {
    SaveData::SetValue(key, complete);
}

void GuideAction::Enable() {
    StartTrigger()->Enable();
    StartTrigger()->onTriggerCallback += {this, &GuideAction::StartGuide};
}

void GuideAction::Disable() {
    StartTrigger()->Disable();
    StartTrigger()->onTriggerCallback -= {this, &GuideAction::StartGuide};
}

void GuideAction::StartGuide() {
    Owner().SetActive(true);
    ShowOverlay(true);
    index = 0;
    if (steps.empty()) {
        onStart(this);
        Complete();
        return;
    }
    StartStep(*steps.front());
    onStart(this);
}

void GuideAction::StartStep(GuideStep& next) {
    step = &next;
    next.Owner().SetActive(true);
    next.action = this;
    next.Enable();
}

void GuideAction::StopStep(GuideStep& running) {
    running.Disable();
    running.Owner().SetActive(false);
}

void GuideAction::NextSetp() {
    if (step) {
        StopStep(*step);
    }
    ++index;
    if (index >= std::ssize(steps)) {
        Complete();
    } else {
        StartStep(*steps[index]);
    }
}

void GuideAction::Complete() {
    Owner().SetActive(false);
    ShowOverlay(false);
    SetIsComplete(true);
    Disable();
    onCompleteCallback();
    onComplete(this);
}

void GuideAction::ShowOverlay(bool show) {
    if (guideMask) {
        const Ref<UIGuideMask> overlay = UIGuideMask::Ins();
        overlay->Owner().SetActive(show);
        overlay->ClearHighlight();
    }
}

}  // namespace Zanvo
