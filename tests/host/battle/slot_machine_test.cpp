#include "battle/screens/buffs/slot_machine.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/reel_view.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace fendrake::Volleron {
namespace {

/// The draw of the slot machine's reels, on pools of made-up buffs.
class SlotMachineTest : public EngineTest {
protected:
    std::vector<BuffPoolData> Pool(int size, int weight) {
        std::vector<BuffPoolData> pool;
        for (int index = 0; index < size; ++index) {
            BuffPoolData& entry = pool.emplace_back();
            entry.data = buffs.emplace_back(std::make_unique<BuffDataSetting>()).get();
            entry.Weight = weight;
            entry.Count = 1;
        }
        return pool;
    }

    /// How many different buffs the reels stop on.
    static std::size_t FirstPicks(const std::vector<std::vector<Ref<BuffDataSetting>>>& reels) {
        std::set<const BuffDataSetting*> firsts;
        for (const auto& reel : reels) {
            EXPECT_EQ(reel.size(), 5u);
            firsts.insert(reel.front().Get());
        }
        return firsts.size();
    }

    WeightedDraw draw;
    std::vector<std::unique_ptr<BuffDataSetting>> buffs;
};

TEST_F(SlotMachineTest, ReelsStopOnDifferentBuffsWhileThePoolHasThem) {
    std::vector<BuffPoolData> pool = Pool(6, 100);
    for (int spin = 0; spin < 20; ++spin) {
        EXPECT_EQ(FirstPicks(DrawReels(draw, pool, 3)), 3u);
    }
}

// A draw that favours its first entry never reaches the others of weight 1, and two buffs cannot fill three reels.
TEST_F(SlotMachineTest, APoolTooPoorForTheReelsRepeatsABuffRatherThanSpinForEver) {
    for (const auto& [size, weight] : {std::pair{3, 1}, {2, 100}, {1, 100}}) {
        std::vector<BuffPoolData> pool = Pool(size, weight);
        const auto reels = DrawReels(draw, pool, 3);
        ASSERT_EQ(reels.size(), 3u);
        EXPECT_LT(FirstPicks(reels), 3u);
    }
}

TEST_F(SlotMachineTest, AnEmptyPoolGivesReelsWithoutPicks) {
    std::vector<BuffPoolData> pool;
    const auto reels = DrawReels(draw, pool, 3);
    ASSERT_EQ(reels.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(reels, &std::vector<Ref<BuffDataSetting>>::empty));
}

/// One column, with five picks named after their places, spinning for 0.9 s and running on for 0.2 s.
class ReelTest : public EngineTest {
protected:
    ReelTest() {
        TypeRegistry::Current().Add<UIBuffScroller, UIBuffSelectableItem>();
        WriteAsset("Cell.xml", R"(<Object name="Cell"><UIBuffSelectableItem Image="."/><Image/></Object>)");
        WriteAsset("Reel.xml", R"(
            <Object name="Reel" size="296 620">
              <UIBuffScroller ItemPrefab="@Cell" Scroller="Window" Title="Name" Btn="Take" adIcon="Icon"
                              ScrollDuration="0.9" BounceDuration="0.2" BounceValue="0.25" Size="270"/>
              <Object name="Window" size="270 360"><ReelView/></Object>
              <Object name="Name"><Text/></Object>
              <Object name="Take"><Button/></Object>
              <Object name="Icon"/>
            </Object>)");
        reel = Instantiate(*Resources::Load<UIBuffScroller>("Reel"));
        reel->Load(Picks("Pick"), false);
    }

    std::vector<Ref<BuffDataSetting>> Picks(std::string_view name) {
        std::vector<Ref<BuffDataSetting>> picks;
        for (int index = 0; index < 5; ++index) {
            picks.emplace_back(buffs.emplace_back(std::make_unique<BuffDataSetting>()).get());
            buffs.back()->Name = fmt::format("{}{}", name, index);
        }
        return picks;
    }

    float Position() const { return reel->Owner().Find("Window")->GetComponent<ui::ReelView>()->NormalizedPosition(); }
    std::string Title() const { return reel->Owner().Find("Name")->GetComponent<ui::Text>()->GetText(); }

    std::vector<std::unique_ptr<BuffDataSetting>> buffs;
    Ref<UIBuffScroller> reel;
};

// The title names the pick whose cell has reached the window, not the nearest one: at 0.6 that is pick 1 of 0 to 4.
TEST_F(ReelTest, TheTitleNamesThePickThatTheReelHasReachedAndTheReelRunsOnPastTheFirst) {
    reel->StartScrolling(0);
    std::set<std::string> titles{Title()};
    // A frame past the 1.1 s of the tweens, and well before the reel settles by itself.
    for (int frame = 0; frame < 67; ++frame) {
        RunFrames();
        const float position = Position();
        const int reached = std::max(Truncate((1 - position) * 4), 0);
        ASSERT_EQ(Title(), fmt::format("Pick{}", reached)) << "at " << position;
        titles.insert(Title());
    }
    EXPECT_EQ(titles.size(), 5u);
    EXPECT_FLOAT_EQ(Position(), 1 + 0.25f / 5) << "at the end of its run";

    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Position(), 1) << "settled on the first pick";
    EXPECT_EQ(Title(), "Pick0");
}

// The panel hands out new picks as it appears; each reel goes on showing its last ones until its own spin begins.
TEST_F(ReelTest, AReelTakesItsNewPicksOnlyAsItsOwnSpinBeginsAndKeepsItsButtonReady) {
    reel->StartScrolling(0);
    RunSeconds(2);
    ASSERT_EQ(Title(), "Pick0");

    reel->Load(Picks("Next"), false);
    RunSeconds(0.5f);
    EXPECT_EQ(Title(), "Pick0");
    EXPECT_FLOAT_EQ(Position(), 1);
    EXPECT_TRUE(reel->Owner().Find("Take")->GetComponent<ui::Button>()->interactable);

    reel->StartScrolling(0.25f);
    RunSeconds(0.2f);
    EXPECT_EQ(Title(), "Pick0") << "its turn has not come";
    RunSeconds(0.1f);
    EXPECT_THAT(Title(), testing::StartsWith("Next"));
    EXPECT_TRUE(reel->Owner().Find("Take")->GetComponent<ui::Button>()->interactable);
}

}  // namespace
}  // namespace fendrake::Volleron
