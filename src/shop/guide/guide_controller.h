#pragma once

#include "app/model/controller.h"

namespace fendrake {

/// The steps of the tutorial. Saves hold the numbers.
NAMED_ENUM(GuideStep, None = -1, StartGuide, StartGuide_B, BoostsGuide, RankGuide, RandowEventGuide, MergeGuide_B,
           LinkGameGuide, MergeGuide, OnLineGuide, EndlessGuide, LevelGuide, EquipGuide, EquipGuide_B);

class GuideModel : public Model {
public:
    static void Describe(Type<GuideModel>& type);

    void Finish(GuideStep step);
    /// Takes over an older save's record. Throws for a name that is no step.
    void OnDeSerialized() override;

    /// In the order they were finished.
    std::vector<int> finishedList;
    /// Older saves kept the steps' names.
    std::vector<std::string> finished;
};

/// Knows which step of the tutorial is running and which are done, and announces that as GuideEvents.
class GuideController : public Controller<GuideController> {
public:
    void Init() override;

    bool IsFinished(GuideStep step) const;
    /// Either version of the merge lesson counts.
    bool IsMergeLessonFinished() const;
    /// Refuses a finished step. Nothing is saved while a step runs, so all but the opening ones save first.
    bool StartGuide(GuideStep step);
    void SetCurrentIndex(int index);
    void FinshGuide(GuideStep step);

    bool IsGuiding = false;
    GuideStep CurrentGuide = GuideStep::None;
    /// The item of that step which is showing.
    int CurrentIndex = -1;
};

}  // namespace fendrake
