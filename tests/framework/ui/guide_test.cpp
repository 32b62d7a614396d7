/*
 * Plays guided tours and their mask through real taps. Show builds the screen from XML, Tour adds
 * a guide whose triggers listen to objects on that screen, and Running sums up which steps are
 * active. The remaining tests cover the mask by itself: which touches it lets through, and how it
 * lends out and takes back its highlight marks.
 */
#include "engine/reflect/type_registry.h"
#include "framework/data/persistent/save_data.h"
#include "framework/ui/events/ui_event_listener.h"
#include "framework/ui/guide/guide_action.h"
#include "framework/ui/guide/guide_mask.h"
#include "framework/ui/ui_types.h"
#include "support/interface_test.h"

namespace Zanvo {
namespace {

struct Guides : InterfaceTest {
    // The XML given to Show names these types, so they are registered before a test begins.
    Guides() { RegisterUITypes(TypeRegistry::Current()); }

    /// A tour of three steps, started by tapping Start and moved on by tapping Next.
    Ref<GuideAction> Tour() {
        const Ref<SceneObject> tour = SceneObject::Create("Tour");
        // The targets are looked up at once, so Show must have built Start and Next before Tour is
        // called.
        tour->AddComponent<ClickTrigger>()->clickTarget = Find("Start");
        std::vector<Ref<GuideStep>> steps;
        for (int index = 0; index < 3; ++index) {
            const Ref<SceneObject> step = SceneObject::Create(fmt::format("Step{}", index), tour);
            // All steps listen to the same object, so a tap that ends one step must not also count
            // for the step it starts.
            step->AddComponent<ClickTrigger>()->clickTarget = Find("Next");
            steps.push_back(step->AddComponent<GuideStep>());
        }
        return tour->AddComponent<GuideAction>([&](GuideAction& action) {
            action.key = "Tour";
            action.steps = steps;
        });
    }

    static std::string Running(const GuideAction& action) {
        std::string running;
        for (const Ref<GuideStep>& step : action.steps) {
            // Reads the step's own flag, whatever the state of the tour above it.
            running += step->Owner().IsActiveSelf() ? '+' : '-';
        }
        return running;
    }
};

TEST_F(Guides, ATourRunsItsStepsInTurnAndRemembersItsEnd) {
    Show(R"(<Object name="Start" size="200" position="-300 0"><HitArea/></Object>
            <Object name="Next" size="200" position="300 0"><HitArea/></Object>)");
    const Ref<GuideAction> tour = Tour();
    EXPECT_EQ(Running(*tour), "---");
    // No step is active yet, so this tap must be lost: after Start the tour still stands at its
    // first step.
    Tap("Next");
    tour->Enable();
    Tap("Start");
    EXPECT_EQ(Running(*tour), "+--");
    Tap("Next");
    EXPECT_EQ(Running(*tour), "-+-") << "one tap moves on by one step";
    Tap("Next");
    Tap("Next");
    EXPECT_EQ(Running(*tour), "---");
    // One past the last step, the mark of a finished tour.
    EXPECT_EQ(tour->Index(), 3);
    EXPECT_FALSE(tour->Owner().IsActiveSelf());
    EXPECT_FALSE(UIGuideMask::Ins()->Owner().IsActiveSelf());

    Tap("Start");
    EXPECT_EQ(Running(*tour), "---") << "a complete tour is disarmed";
    RestartEngine();
    // The restart shows that the end was saved and not just remembered; the default false would
    // come back otherwise.
    EXPECT_TRUE(SaveData::GetValue("Tour", false));
}

TEST_F(Guides, TheMaskLetsTouchesThroughItsHolesOnly) {
    Show(R"(<Object name="Below" size="400"><HitArea/></Object>
            <Object name="Mask" size="1080 1920"><Zanvo.GuideMask/></Object>
            <Object name="Hole" size="200" position="-100 0"><Zanvo.GuideMaskItem/></Object>)");
    std::string taps;
    UIEventListener::Get(Find("Below"))->onClick += [&](Ref<SceneObject>, ui::PointerEventData&) { taps += 'b'; };
    // The hole covers x from -200 to 0, so this tap goes through. The next one is still over
    // Below, which reaches to 200, but meets the mask.
    Tap({-100, 0});
    Tap({100, 0});
    EXPECT_EQ(taps, "b");
    // A hidden item opens no hole, and the tap that went through before is now held back.
    Find("Hole")->SetActive(false);
    Tap({-100, 0});
    EXPECT_EQ(taps, "b");
}

TEST_F(Guides, MarksAreGivenBackAndUsedAgain) {
    Show(R"(<Object name="Target" size="240 120" position="100 50"/>)");
    const Ref<SceneObject> marks = SceneObject::Create("Marks");
    // The rectangle is a pattern that the mask hides and copies; the copies become children of
    // Marks with the target's size and position.
    const Ref<UIGuideMask> overlay = SceneObject::Create("Overlay")->AddComponent<UIGuideMask>([&](UIGuideMask& mask) {
        mask.highlightRect = SceneObject::Create("Rect");
        mask.heighlightTrans = marks;
    });
    EXPECT_FALSE(overlay->highlightRect->IsActiveSelf());
    overlay->AddHighlightRect(*Find("Target"));
    // The same target twice still makes two marks.
    overlay->AddHighlightRect(*Find("Target"));
    // Kept so that the marks can be recognised after clearing, which hides them without destroying
    // them.
    const std::vector<Ref<SceneObject>> first{marks->ChildList()[0].get(), marks->ChildList()[1].get()};
    EXPECT_EQ(first[0]->SizeDelta(), Vec2(240, 120));
    EXPECT_EQ(first[1]->Position(), Find("Target")->Position());
    overlay->ClearHighlight();
    EXPECT_FALSE(first[0]->IsActiveSelf() || first[1]->IsActiveSelf());
    overlay->AddHighlightRect(*Find("Target"));
    overlay->AddHighlightRect(*Find("Target"));
    // Two new requests are met by the two hidden marks, so no third child appears.
    EXPECT_EQ(marks->ChildCount(), 2);
    EXPECT_TRUE(first[0]->IsActiveSelf() && first[1]->IsActiveSelf());
}

}  // namespace
}  // namespace Zanvo
