/*
 * Scrolls a list that reuses its entries and checks which ones are shown, where they lie and how
 * often they are filled. Fill tags each item with its index and counts the calls, ScrollTo moves
 * the content and runs a frame, and Shown reads the tags of the active items in child order.
 */
#include "home/screens/widgets/scroll_loop.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "support/engine_test.h"

namespace fendrake {
namespace {

using testing::ElementsAre;

/// A view of 350 over entries of 100.
class ScrollLoopTest : public EngineTest {
protected:
    ScrollLoopTest() {
        // The type is registered before the prefab that holds it is loaded.
        TypeRegistry::Current().Add<ScrollLoop>();
        list = Instantiate(*Resources::Load<ScrollLoop>("Prefabs/Widgets/LoopList"));
        list->Owner().SetSize({400, 374});
        entry->SetSize({100, 100});
    }

    void Fill(int count) {
        list->InitChilds(count, entry, [this](int index, SceneObject& item) {
            item.tag = std::to_string(index);
            ++fills;
        });
    }
    void ScrollTo(float offset) {
        list->gridRect->SetAnchoredPosition({0, offset});
        RunFrames();
    }
    std::vector<int> Shown() const {
        std::vector<int> indexes;
        for (const Ref<SceneObject>& item : list->gridRect->Children()) {
            if (item->IsActive()) {
                indexes.push_back(std::stoi(item->tag));
            }
        }
        return indexes;
    }

    Ref<ScrollLoop> list;
    Ref<SceneObject> entry = SceneObject::Create("Entry");
    int fills = 0;
};

TEST_F(ScrollLoopTest, RecyclesOnlyTheEntriesThatLeaveTheView) {
    Fill(100);
    ScrollTo(120);
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list->gridRect->Find("item5")->AnchoredPosition(), Vec2(0, -550));
    // Five entries were filled at first, and only the one reused for index 5 was filled again.
    EXPECT_EQ(fills, 6);

    // After a leap, an entry a frame catches up at either end.
    ScrollTo(5000);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6));
    // One line a frame: from 2 it takes 48 frames to reach 5000 / 100 = 50.
    RunFrames(48);
    EXPECT_THAT(Shown(), ElementsAre(50, 51, 52, 53, 54));
    ScrollTo(4750);
    EXPECT_THAT(Shown(), ElementsAre(49, 50, 51, 52, 53));
    RunFrames(2);
    EXPECT_THAT(Shown(), ElementsAre(47, 48, 49, 50, 51));
    EXPECT_EQ(list->gridRect->ChildCount(), 5);
}

TEST_F(ScrollLoopTest, JumpsStopAtTheEnds) {
    Fill(100);
    list->SetIndex(99);
    // The content is 100 * 100 high, so the last offset is 10000 - 350 = 9650. Two entries fit the
    // view, which leaves 0.
    EXPECT_EQ(list->gridRect->AnchoredPosition().y, 9650);
    EXPECT_THAT(Shown(), ElementsAre(95, 96, 97, 98, 99));
    Fill(2);
    list->SetIndex(1);
    EXPECT_EQ(list->gridRect->AnchoredPosition().y, 0);
}

TEST_F(ScrollLoopTest, AShorterListHidesTheSurplus) {
    Fill(100);
    Fill(2);
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
    Fill(0);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(ScrollLoopTest, LinesOfSeveralEntriesMoveTogether) {
    list->lineCount = 2;
    Fill(13);
    ScrollTo(120);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(list->gridRect->Find("item11")->AnchoredPosition(), Vec2(50, -550));

    // A jump to an entry past its line's first centres the next line.
    Fill(40);
    for (const auto& [index, offset] : std::vector<std::pair<int, float>>{{4, 75}, {5, 175}, {6, 175}}) {
        list->SetIndex(index);
        EXPECT_EQ(list->gridRect->AnchoredPosition().y, offset) << index;
    }
}

}  // namespace
}  // namespace fendrake
