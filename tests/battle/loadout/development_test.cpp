/*
 * Checks the rules for developing props: unlocking, the countdown, diamond prices, which prop is
 * featured, and placing props in cells. The fixture writes a table of three props, two of them
 * shields, and each test drives Development on props fetched by key from the model. PropWith asks
 * the model afresh each time, so no reference is held across SaveAndReload.
 */
#include "battle/loadout/development.h"

#include "battle/rules_test.h"
#include "shop/purse/state_model.h"

namespace fendrake {
namespace {

using namespace std::chrono_literals;
using State = Prop::PropState;

class DevelopmentTest : public RulesTest {
protected:
    DevelopmentTest() {
        WriteAsset("Configs/PropValueCfg.csv", R"(id,Type,UnLockLevel,seconds,DiamondUp,VedioUp
1,Shield,1,600,0.05,120
2,Shield,3,600,0.05,120
3,Power,5,600,0.05,120
)");
    }

    static DevelopModel& Workshop() { return GetModel<DevelopModel>(); }
    static Prop& PropWith(int key) { return Workshop().AddProps(key); }
};

TEST_F(DevelopmentTest, CountsDownWhileTheGameIsClosedAndFasterWithVideos) {
    EXPECT_FALSE(Development::CheckUnlock(PropWith(2)));
    EXPECT_FALSE(Development::Start(PropWith(1)));
    ASSERT_TRUE(Development::CheckUnlock(PropWith(1)) && Development::Start(PropWith(1)));
    EXPECT_FALSE(Development::SpeedUpByVideo(PropWith(1)));

    SaveAndReload(60s);
    // Of the 600 seconds the video took 120 and the closed game 60, which leaves 420. Another 300
    // leave 120, just what the second video takes, so that call reports completion.
    EXPECT_NEAR(Development::RemainingTime(PropWith(1)), 420, 1);
    EXPECT_FALSE(Development::CheckCompletion(PropWith(1)));
    clock->Advance(300s);
    EXPECT_TRUE(Development::SpeedUpByVideo(PropWith(1)));
    EXPECT_EQ(PropWith(1).state.Value(), State::UnLock);
}

TEST_F(DevelopmentTest, DiamondsAreChargedByTheBegunFiveMinutes) {
    EXPECT_EQ(Development::FullDiamondPrice(PropWith(1)), 30);
    EXPECT_EQ(Development::DiamondPrice(PropWith(1), 299), 15);
    // At 0.05 a second, a block of 300 costs 15. A time of 299 stays within one block, while
    // exactly 300 already opens the second.
    EXPECT_EQ(Development::DiamondPrice(PropWith(1), 300), 30);

    GetModel<StateModel>().Diamond = 20;
    EXPECT_FALSE(Development::FinishForDiamonds(PropWith(1), 30));
    EXPECT_EQ(PropWith(1).state.Value(), State::Lock);
    EXPECT_TRUE(Development::FinishForDiamonds(PropWith(1), 15));
    // 20 - 15 = 5 also shows that the refused purchase took nothing.
    EXPECT_EQ(GetModel<StateModel>().Diamond, 5);
}

TEST_F(DevelopmentTest, FeaturesTheMostAdvancedOfThoseThatHaveComeFurthest) {
    EXPECT_EQ(Workshop().GetProp()->Key, 1);
    PropWith(3).state = PropWith(2).state = State::UnDevelop;
    EXPECT_EQ(Workshop().GetProp()->Key, 3);
    PropWith(2).state = State::Developing;
    EXPECT_EQ(Workshop().GetProp()->Key, 2);
    PropWith(1).state = State::Using;
    EXPECT_EQ(Workshop().GetProp()->Key, 1);
    // Using does not outrank UnLock: prop 2 is featured although prop 1 is in use.
    PropWith(2).state = State::UnLock;
    EXPECT_EQ(Workshop().GetProp()->Key, 2);
}

TEST_F(DevelopmentTest, TheCellsHoldOnePropOfEachKind) {
    PropWith(1).state = PropWith(2).state = State::UnLock;
    EXPECT_FALSE(Development::Place(PropWith(3), 1));
    EXPECT_TRUE(Development::Place(PropWith(1), 1));
    EXPECT_FALSE(Development::Place(PropWith(2), 2));
    // The same shield was refused for cell 2, but here it takes the place of the other shield,
    // which goes back to UnLock.
    EXPECT_TRUE(Development::Place(PropWith(2), 1));

    SaveAndReload();
    EXPECT_EQ(Workshop().GetProp(1)->Key, 2);
    EXPECT_EQ(PropWith(1).state.Value(), State::UnLock);
}

}  // namespace
}  // namespace fendrake
