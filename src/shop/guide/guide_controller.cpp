/*
 * Tracks the running tutorial step in the controller and the finished ones in the saved
 * GuideModel. StartGuide, SetCurrentIndex and FinshGuide take a step from start to end, and each
 * changes the state before it dispatches its event, so listeners read the new state.
 */
#include "shop/guide/guide_controller.h"

#include "app/app_hooks.h"
#include "app/events/events.h"
#include "app/save/game_save.h"

namespace fendrake {

void GuideModel::Describe(Type<GuideModel>& type) {
    type.SavedAs("GuideModel");
    type.Extends<Model>().Saved("finishedList", &GuideModel::finishedList).Saved("finished", &GuideModel::finished);
}

void GuideModel::Finish(GuideStep step) {
    // A step finished twice keeps its first place.
    if (std::ranges::count(finishedList, static_cast<int>(step)) == 0) {
        finishedList.push_back(static_cast<int>(step));
    }
}

void GuideModel::OnDeSerialized() {
    // The names are taken out before the loop, so they are converted once and only the numbers
    // remain.
    for (const std::string& name : std::exchange(finished, {})) {
        const std::optional<GuideStep> step = EnumFromName<GuideStep>(name);
        if (!step) {
            throw std::runtime_error(fmt::format("the tutorial has no step {:?}", name));
        }
        Finish(*step);
    }
}

void GuideController::Init() {
    const auto isStartFinished = [this] {
        return IsFinished(GuideStep::StartGuide) || IsFinished(GuideStep::StartGuide_B);
    };
    // The hooks read the state when they are called, so setting them once is enough.
    AppHooks::Current().isGuiding = {this, [this] { return IsGuiding; }};
    AppHooks::Current().isStartGuideFinished = {this, isStartFinished};
}

bool GuideController::IsFinished(GuideStep step) const {
    return std::ranges::count(GetModel<GuideModel>().finishedList, static_cast<int>(step)) > 0;
}

bool GuideController::IsMergeLessonFinished() const {
    return IsFinished(GuideStep::MergeGuide) || IsFinished(GuideStep::MergeGuide_B);
}

bool GuideController::StartGuide(GuideStep step) {
    if (IsFinished(step)) {
        return false;
    }
    // The save has to come before IsGuiding is set, which marks the step as running.
    if (step != GuideStep::StartGuide && step != GuideStep::StartGuide_B) {
        GameSave::Instance().SaveData();
    }
    CurrentGuide = step;
    IsGuiding = true;
    Dispatch(GuideEvent::OnGuideStart, step);
    return true;
}

void GuideController::SetCurrentIndex(int index) {
    CurrentIndex = index;
    Dispatch(GuideEvent::OnGuideNext, GuideStep{CurrentGuide}, index);
}

void GuideController::FinshGuide(GuideStep step) {
    GetModel<GuideModel>().Finish(step);
    // Cleared before the event, so a listener that starts the next step at once does not have its
    // state wiped.
    IsGuiding = false;
    CurrentGuide = GuideStep::None;
    CurrentIndex = -1;
    Dispatch(GuideEvent::OnGuideEnd, step);
}

}  // namespace fendrake
