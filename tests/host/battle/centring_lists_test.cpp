/*
 * Moves a horizontal snapping scroll view with simulated touches and checks which item it settles
 * on and where its content comes to rest. The fixture builds the view from XML and keeps the name
 * last reported by OnMoveEnd. One test runs a table of gestures on that single view, so each case
 * first puts the content back at zero and clears the name, and ends with the finger lifted and the
 * view at rest.
 */
#include "battle/screens/chapters/centring_lists.h"

#include "engine/reflect/type_registry.h"
#include "engine/routine/time.h"
#include "support/interface_test.h"

namespace fendrake {
namespace {

/// A view 900 wide over nine items 300 wide, the second of them in its middle.
class CenterOnScrollTest : public engine::InterfaceTest {
protected:
    CenterOnScrollTest() {
        TypeRegistry::Current().Add<CenterOnScroll>();
        std::string items;
        for (int index = 0; index < 9; ++index) {
            // With the content at 0, the centre of Item1 lies at 150 + 300 = 450, the middle of
            // the 900-wide view. Resting at 0 therefore means Item1, and resting at 300 means
            // Item0.
            items += fmt::format(R"(<Object name="Item{}" anchor="left" position="{} 0" size="300 300"/>)", index,
                                 150 + 300 * index);
        }
        Show(fmt::format(R"(<Object name="View" size="900 300">
                              <CenterOnScroll content="Content" horizontal="true" vertical="false"
                                              movement="Unrestricted"/>
                              <Object name="Content" anchor="left" pivot="0 0.5" size="2700 300">{}</Object>
                            </Object>)",
                         items));
        view = Find<CenterOnScroll>("View");
        view->OnMoveEnd += {view, [this](const std::string& name) { snappedTo = name; }};
    }

    /// As slowly as a finger that has found its place.
    void DragBy(float x, int frames) {
        Press({0, 0});
        Slide({x, 0}, frames);
    }

    Ref<CenterOnScroll> view;
    std::string snappedTo;
};

TEST_F(CenterOnScrollTest, SnapsWhenLetGoSlowlyOrPulledTooFarAndNotOnceItsPlaceIsSet) {
    struct Case {
        std::string_view what;
        std::function<void()> act;
        std::string_view snappedTo;
        float restsAt;
    };
    const std::vector<Case> cases{
        {"let go slowly",
         [this] {
             DragBy(-100, 120);
             Release();
         },
         "Item1", 0},
        // 400 to the right is past two fifths of the view.
        {"held too far", [this] { DragBy(400, 20); }, "Item0", 300},
        {"placed while it snaps",
         [this] {
             DragBy(-100, 120);
             Release();
             RunFrames();
             ASSERT_EQ(view->State(), CenterOnScroll::SnapState::Snapping);
             // Halfway along the 2700 - 900 = 1800 that the content can travel, hence -900. The
             // name must stay empty: setting the place drops the snap already under way.
             view->SetHorizontalNormalizedPosition(0.5f);
         },
         "", -900},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        view->content->SetAnchoredPosition({0, 0});
        snappedTo.clear();
        one.act();
        RunSeconds(0.7f);
        EXPECT_EQ(snappedTo, one.snappedTo);
        EXPECT_NEAR(view->content->AnchoredPosition().x, one.restsAt, 0.5f);
        // The case held too far is judged with the finger still down, so the finger is lifted only
        // here and the view gets a second to settle.
        Release();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace fendrake
