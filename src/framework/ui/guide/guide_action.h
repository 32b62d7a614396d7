#pragma once

#include "engine/reflect/action_event.h"
#include "framework/ui/guide/guide_trigger.h"

namespace Zanvo {

class GuideAction;

/// One step of a tutorial: shows its object until the trigger on its own object fires.
class GuideStep : public Component {
public:
    static void Describe(Type<GuideStep>& type);

    virtual void Enable();
    virtual void Disable();
    /// Moves the tutorial on to its next step.
    virtual void Complete();

    Ref<GuideTrigger> CompleteTrigger();

    /// Shown while the step runs.
    Ref<SceneObject> guideObject;
    /// The tutorial that runs the step.
    Ref<GuideAction> action;

private:
    Ref<GuideTrigger> completeTrigger;
};

/// A tutorial: once armed, the trigger on its own object starts it, and it runs its steps one after another. When the
/// last is done it stores that it is complete, under its key; whoever arms it decides what that means.
class GuideAction : public Component {
public:
    static void Describe(Type<GuideAction>& type);

    /// Arms the tutorial, and disarms it.
    virtual void Enable();
    virtual void Disable();
    virtual void StartGuide();
    virtual void NextSetp();
    virtual void Complete();

    void StartStep(GuideStep& step);
    void StopStep(GuideStep& step);
    bool IsComplete() const;
    void SetIsComplete(bool complete);
    int Index() const { return index; }
    Ref<GuideStep> Step() const { return step; }
    Ref<GuideTrigger> StartTrigger();

    std::string key;
    /// Whether the overlay is shown, and its marks cleared, as the tutorial starts and ends.
    bool guideMask = true;
    Multicast<> onCompleteCallback;
    std::vector<Ref<GuideStep>> steps;
    ActionEvent<Ref<GuideAction>> onStart;
    ActionEvent<Ref<GuideAction>> onComplete;

private:
    void OnCreate() override;

    void ShowOverlay(bool show);

    Ref<GuideTrigger> startTrigger;
    int index = 0;
    Ref<GuideStep> step;
};

}  // namespace Zanvo
