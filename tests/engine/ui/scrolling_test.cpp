/*
 * Drags, wheels and steps scrolling views and checks where their content comes to rest. Offset is
 * how far the content has moved up: 0 shows its top and 4000 its end, being 4400 less the 400 of
 * the view. Time is stopped in these tests, so coasting, springing back and snapping have to go on
 * without the game's clock.
 */
#include "engine/platform/input.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/reel_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/interface_test.h"

namespace engine::ui {
namespace {

/// A view 400 high on content 4400 high, in a stopped game.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        Show(R"(<Object name="View" size="400"><Clip/><ScrollView content="Content" scrollbar="Bar"/>
                  <Object name="Content" anchor="stretch-top" pivot="0.5 1" size="0 4400">
                    <Object name="Button" anchor="stretch"><Button/></Object>
                  </Object>
                </Object>
                <Object name="Bar" position="400 0" size="20 440"><Scrollbar vertical="true" handle="Thumb"/>
                  <Object name="Thumb" anchor="stretch"/>
                </Object>)");
        view = Find<ScrollView>("View");
        Time::SetScale(0);
    }

    float Offset() const { return view->content->AnchoredPosition().y; }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, DraggingScrollsInsteadOfClickingAndCoastsOn) {
    int clicks = 0;
    Find<Button>("Button")->onClick += [&] { ++clicks; };

    Press({0, -150});
    Slide({40, 150});
    Release();
    EXPECT_EQ(clicks, 0);
    // The finger also moved 40 sideways, which must not shift the content.
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);
    RunSeconds(4);
    // The finger moved only 300, so the rest comes from coasting.
    EXPECT_GT(Offset(), 800);
    EXPECT_EQ(view->velocity, Vec2(0));

    Tap(Vec2{0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, StaysWhereAFingerStoppedBeforeLettingGo) {
    Press({0, -150});
    Slide({0, 150});
    // Holding still lets the speed die away; let go at once, the content would coast on as in the
    // test above.
    RunSeconds(0.4f);
    Release();
    RunSeconds(1);
    // The content moves 270 for 300 of finger, as the part before the movement counts as a drag is
    // not made up for.
    EXPECT_NEAR(Offset(), 270, 1);
}

TEST_F(ScrollViewTest, ResistsBeingPulledPastItsEndAndSpringsBack) {
    Press({0, 150});
    Slide({0, -450});
    // The finger pulls 600 past the top, but the content gives way by less than half of that.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Release();
    RunSeconds(1);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndStopsAtTheEnds) {
    // The wheel acts on what lies under the pointer, so the pointer has to be over the view first.
    MoveTo({0, 0});
    Input::TurnWheel(-2);
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 2 * view->scrollSensitivity, 0.01f);

    Input::TurnWheel(30);
    RunFrames(3);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, KeepsInStepWithItsScrollbar) {
    view->SetVerticalNormalizedPosition(0.25f);
    RunFrames();
    // A normalized position of 1 is the top, so 0.25 means three quarters of 4000.
    EXPECT_EQ(Offset(), 3000);
    // The thumb is 440 * 400 / 4400 = 40 long and travels 400, from 200 at the top. Three quarters
    // of the way down is -100.
    EXPECT_NEAR(MiddleOf("Thumb").y, -100, 0.1f);

    // The thumb is caught 10 above its middle and must not jump there. Moving it by 100, a quarter
    // of its travel, scrolls by 1000.
    Press({400, -90});
    Slide({400, 10});
    EXPECT_NEAR(Offset(), 2000, 1);

    view->content->SetSizeDelta({0, 100});
    RunSeconds(2);
    EXPECT_EQ(Offset(), 0) << "short content rests at the top";
    EXPECT_FALSE(Find("Thumb")->IsActive());
}

class ReelViewTest : public InterfaceTest, public ReelSource {
protected:
    int CellCount() const override { return 21; }
    float CellSize() const override { return 100; }
    Ref<SceneObject> CellTemplate() const override { return Find("Cell"); }
    // Naming a cell after its index lets the test find it by number, even after the cell has been
    // used for another index.
    void FillCell(SceneObject& cell, int index) override { cell.SetName(std::to_string(index)); }
};

TEST_F(ReelViewTest, RecyclesItsCellsAndSettlesAfterPassingTheEnd) {
    Show(R"(<Object name="Cell" active="false"/><Object name="Reel" size="200"><ReelView/></Object>)");
    const Ref<ReelView> reel = Find<ReelView>("Reel");
    std::vector<int> snaps;
    reel->onSnapped += [&](int index) { snaps.push_back(index); };
    reel->SetSource(Ref<ReelSource>(this, *this));
    Time::SetScale(0);

    reel->SetNormalizedPosition(0);
    // Position 0 is the last cell and 1 the first, with lower numbers higher up.
    EXPECT_NEAR(MiddleOf("20").y, 0, 0.1f);
    EXPECT_NEAR(MiddleOf("19").y, 100, 0.1f);
    for (int step = 1; step <= 102; ++step) {
        reel->SetNormalizedPosition(static_cast<float>(step) / 100);
        RunFrames();
    }
    // From end to end the reel covers 20 cells of 100, so 1.02 is 40 past the end.
    EXPECT_NEAR(MiddleOf("0").y, -40, 0.1f);
    // All 21 cells have passed by, yet three objects served for them.
    EXPECT_EQ(reel->Owner().ChildCount(), 3);

    RunSeconds(1);
    EXPECT_EQ(reel->NormalizedPosition(), 1);
    // Only coming to rest counts as a snap; the cells passed on the way are not reported.
    EXPECT_THAT(snaps, testing::ElementsAre(0));
}

}  // namespace
}  // namespace engine::ui
