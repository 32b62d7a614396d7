/*
 * Shows small pieces of markup on a canvas and checks how each widget behaves over time or under a
 * tap. Each test builds its objects with Show, finds the widgets by object name, then lets time
 * run or taps and reads the state back. The timed tests take their samples at steps matched to the
 * widget's own pace, so the lengths given to RunSeconds and the expected lists belong together.
 * The ranking test instead feeds one set of data to several entries and compares their parts.
 */
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/rank/rank_view.h"
#include "home/screens/widgets/button_widgets.h"
#include "home/screens/widgets/mesh_effects.h"
#include "home/screens/widgets/timed_widgets.h"
#include "host/types.h"
#include "support/interface_test.h"

namespace fendrake {
namespace {

using testing::ElementsAre;

/// Small widgets on a canvas of their own.
class SmallWidgets : public InterfaceTest {
protected:
    // The game's types are registered before a test calls Show, as its markup names widgets such
    // as StarGroups by type.
    SmallWidgets() { RegisterGameTypes(TypeRegistry::Current()); }

    static Ref<Sprite> Snack(int number) {
        return Resources::Load<Sprite>(fmt::format("Sprites/Snacks/snack_0{}", number));
    }
};

TEST_F(SmallWidgets, ACountdownShowsMinutesBelowAnHourAndHidesAtZero) {
    Show(R"(<Object name="Clock"><TimeColdDownComponent text="Label"/>
              <Object name="Label" use="Prefabs/Kit/Label"/></Object>)");
    TimeColdDownComponent& clock = *Find<TimeColdDownComponent>("Clock");
    const ui::Text& label = *Find<ui::Text>("Label");
    // Fractions of a second are dropped, so 59.5 reads 00:59 and not 01:00. The hours appear from
    // 3600 on.
    for (const auto& [seconds, shown] :
         std::vector<std::pair<float, std::string>>{{59.5f, "00:59"}, {3600, "01:00:00"}}) {
        clock.SetTime(seconds);
        EXPECT_EQ(label.GetText(), shown) << seconds;
    }
    // After 2.2 of the 3.5 seconds 1.3 remain, shown as 00:01. Two more seconds pass zero, which
    // empties the label and switches its object off.
    clock.SetTime(3.5f);
    RunSeconds(2.2f);
    EXPECT_EQ(label.GetText(), "00:01");
    RunSeconds(2);
    EXPECT_FALSE(label.Owner().IsActive());
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(SmallWidgets, AnImageAnimationShowsEachSpriteForItsShareOfTheCycle) {
    Show(R"(<Object name="Single"><Image/>
              <ImageAnimtion sprites="Sprites/Snacks/snack_01" isAutoPlay="true"/></Object>
            <Object name="Flip"><Image/>
              <ImageAnimtion sprites="Sprites/Snacks/snack_01, Sprites/Snacks/snack_02, Sprites/Snacks/snack_03,
                                      Sprites/Snacks/snack_04" animTime="1" isAutoPlay="true"/></Object>)");
    // With a single sprite there is nothing to step through, and the image is left without one
    // even though it plays by itself.
    EXPECT_FALSE(Find<ui::Image>("Single")->sprite);
    const ui::Image& flip = *Find<ui::Image>("Flip");
    std::vector<Ref<Sprite>> shown;
    // Four sprites in one second give each 0.25 seconds. Each sample is taken before its step, and
    // the first already finds the second sprite, so the five read 2, 3, 4, 4, 4.
    for (int step = 0; step < 5; ++step) {
        shown.push_back(flip.sprite);
        RunSeconds(0.25f);
    }
    // Without a loop it stays on the last.
    EXPECT_THAT(shown, ElementsAre(Snack(2), Snack(3), Snack(4), Snack(4), Snack(4)));
}

TEST_F(SmallWidgets, StarsLightUpToTheOneTapped) {
    Show(R"(<Object name="Stars" size="600 120"><StarGroups/><RowLayout/>
              <Object name="Star1" use="Prefabs/Home/RatingStar"/>
              <Object name="Star2" use="Prefabs/Home/RatingStar"/>
              <Object name="Star3" use="Prefabs/Home/RatingStar"/></Object>)");
    // A star counts as lit when its first child is switched on, so the prefab must keep that child
    // in first place.
    const auto lit = [] {
        std::vector<bool> stars;
        for (const Ref<SceneObject>& star : Find("Stars")->Children()) {
            stars.push_back(star->Child(0)->IsActiveSelf());
        }
        return stars;
    };
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    Tap("Star3");
    EXPECT_EQ(Find<StarGroups>("Stars")->Value, 3);
    EXPECT_THAT(lit(), ElementsAre(true, true, true));
    // Tapping a lower star takes the value down from 3 to 1 and puts out the stars after it.
    Tap("Star1");
    EXPECT_EQ(Find<StarGroups>("Stars")->Value, 1);
    EXPECT_THAT(lit(), ElementsAre(true, false, false));
}

TEST_F(SmallWidgets, ASpriteSheetStepsAlongARowAndThenDownToTheNext) {
    Show(R"(<Object name="Sheet"><Image sprite="Sprites/Snacks/snack_01"/><UVAnimCtrl/></Object>)");
    const UVAnimCtrl& sheet = *Find<UVAnimCtrl>("Sheet");
    std::vector<std::pair<float, float>> cells;
    // A step of 0.2 seconds moves one cell, a quarter of the sheet. The first sample already
    // stands at x 0.25, and the fourth wraps x from 0.75 to 0 and moves y on by 0.25.
    for (int step = 0; step < 5; ++step) {
        cells.emplace_back(sheet.offsetX, sheet.offsetY);
        RunSeconds(0.2f);
    }
    // Five cells a second on four columns.
    EXPECT_THAT(cells, ElementsAre(std::pair(0.25f, 0.0f), std::pair(0.5f, 0.0f), std::pair(0.75f, 0.0f),
                                   std::pair(0.0f, 0.25f), std::pair(0.25f, 0.25f)));
}

TEST_F(SmallWidgets, ASpriteSheetSwitchedOffRestsOnItsCellUntilSwitchedOnAgain) {
    Show(R"(<Object name="Sheet"><Image sprite="Sprites/Snacks/snack_01"/><UVAnimCtrl/></Object>)");
    UVAnimCtrl& sheet = *Find<UVAnimCtrl>("Sheet");
    sheet.SetIsEnable(false);
    RunFrames();
    EXPECT_FALSE(sheet.IsEnabled());
    const float resting = sheet.offsetX;
    // One second would be five steps. On four columns that ends one column further along, not back
    // on the same one, so an unchanged x does show that the sheet stood still.
    RunSeconds(1);
    EXPECT_EQ(sheet.offsetX, resting);

    sheet.SetIsEnable(true);
    EXPECT_TRUE(sheet.IsEnabled());
    RunSeconds(0.2f);
    // The sum holds because the sheet does not rest in the last column, where x would wrap from
    // 0.75 to 0 instead.
    EXPECT_EQ(sheet.offsetX, resting + 0.25f);
}

TEST_F(SmallWidgets, ARankingsWinnerKeepsItsOwnMedalAndOnlyPlacesAfterTheThirdAreWritten) {
    Show(R"(<Object name="Entries" size="840 160">
              <Object name="First" use="Prefabs/UI/Rank/RankLook" medal="Sprites/Snacks/snack_01"/>
              <Object name="Second" use="Prefabs/UI/Rank/RankLook"/>
              <Object name="Seventh" use="Prefabs/UI/Rank/RankLook"/>
              <Object name="Behind" use="Prefabs/UI/Rank/RankLook"/></Object>)");
    struct Case {
        std::string_view look;
        int place;
        std::string_view medal;  // none when hidden
        std::string_view rank;   // "-" when left as it was
    };
    for (const auto& [look, place, medal, rank] :
         {Case{"First", 1, "Sprites/Snacks/snack_01", "-"}, Case{"Second", 2, "Sprites/Icons/medal_2", "-"},
          Case{"Seventh", 7, "", "7"}, Case{"Behind", -1, "", "100+"}}) {
        const Ref<SceneObject> entry = Find(look);
        // The dash is written first so that a text SetData leaves alone can be told from one it
        // writes. The search includes inactive objects because the text may be hidden at the time.
        entry->FindDeep("Place", Search::IncludeInactive)->GetComponent<ui::Text>()->SetText("-");
        // The same strings go to each entry and the place decides what is shown. Place 7 reads
        // "7", while -1 reads the third argument with a plus sign, "100+".
        entry->GetComponent<RankItemView>()->SetData(place, "7", "100", false);
        const Ref<SceneObject> shownMedal = entry->Find("Medal");
        EXPECT_EQ(shownMedal->IsActiveSelf(), !medal.empty()) << look;
        if (!medal.empty()) {
            EXPECT_EQ(shownMedal->GetComponent<ui::Image>()->sprite, Resources::Load<Sprite>(medal)) << look;
        }
        // The disc stands in for the medal, so exactly one of the two is switched on. The shine
        // belongs to the first place alone.
        EXPECT_EQ(entry->Find("Disc")->IsActiveSelf(), medal.empty()) << look;
        EXPECT_EQ(entry->Find("Shine")->IsActiveSelf(), place == 1) << look;
        EXPECT_EQ(entry->FindDeep("Place", Search::IncludeInactive)->GetComponent<ui::Text>()->GetText(), rank) << look;
    }
}

}  // namespace
}  // namespace fendrake
