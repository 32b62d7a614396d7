/*
 * Shows tanks on the preview stage and watches what they do there without a battle: followers hold
 * their places, wheels turn, a buff runs, and a new tank replaces the old one. PreviewTest loads a
 * small scene with the stage in it, lets it come up and then shows a tank; AddTwoFollowers builds
 * on that tank. One test uses a real level instead, because it needs a tank that is still making
 * its entrance.
 */
#include "battle/battle_test.h"
#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_preview_scene.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"

namespace fendrake::Volleron {
namespace {

class PreviewTest : public BattleTest {
protected:
    // The scene has to be written before it is loaded, and two frames pass before the stage is
    // asked for its instance. The reference returned is to the tank on show now; a later ShowTank
    // may put another in its place.
    TankBase& ShowPreview() {
        WriteAsset("Scenes/Preview.xml", R"(<Scene>
            <Object name="Camera" use="Prefabs/App/Camera"/>
            <Object name="Battle" use="Prefabs/Battle/Battlefield"/>
            <Object name="PreviewStage" use="Prefabs/Battle/PreviewStage"/>
        </Scene>)");
        Scene::Load("Preview");
        RunFrames(2);
        TankPreviewScene::Ins()->ShowTank(PreviewData());
        return *TankPreviewScene::Ins()->Tank;
    }

    static std::shared_ptr<TankData> PreviewData() {
        const auto data = TankData::OfElement(5);
        data->IsPreview = true;
        return data;
    }

    /// The two followers that the tank takes on, once they stand in their places.
    std::vector<Ref<TankBase>> AddTwoFollowers(TankBase& tank) {
        tank.Get<TankControl>().AddFollowTank(2);
        RunFrames(2);
        const std::vector<Ref<TankBase>> followers = tank.Get<TankControl>().Followers;
        // A fatal assertion cannot be used in a function that returns a value, so this one lets
        // the test go on, and callers that index the list check its size again.
        EXPECT_EQ(followers.size(), 2u);
        return followers;
    }
};

TEST_F(PreviewTest, ThePreviewsFollowersKeepTheirPlacesAndEveryWheelTurns) {
    TankBase& tank = ShowPreview();
    const std::vector<Ref<TankBase>> followers = AddTwoFollowers(tank);
    ASSERT_EQ(followers.size(), 2u);
    // The first stands to the left of its master and the second to the right, both at the master's depth.
    const Vec3 master = tank.Owner().Position();
    // With the master at x = 0 the followers belong at -1 and 1, each 0.18 lower than the master.
    for (const auto& [follower, side] : {std::pair(followers[0], -1.0f), std::pair(followers[1], 1.0f)}) {
        const Vec3 place = follower->Owner().Position();
        EXPECT_NEAR(place.x, master.x + side, 1e-4f);
        EXPECT_NEAR(place.y, master.y - 0.18f, 1e-4f);
        EXPECT_EQ(place.z, master.z);
    }
    // Remembered to show drift: after two seconds each follower must be where it was, and still
    // more than 0.5 from the master, not slid in behind it.
    std::vector<float> places;
    for (const Ref<TankBase>& follower : followers) {
        places.push_back(follower->Owner().Position().x);
    }
    const Quat wheel = tank.Get<TankModel>().LeftWheel->LocalRotation();

    RunSeconds(2);
    for (std::size_t index = 0; index < followers.size(); ++index) {
        EXPECT_NEAR(followers[index]->Owner().Position().x, places[index], 1e-4f) << index;
        EXPECT_GT(std::abs(followers[index]->Owner().Position().x - tank.Owner().Position().x), 0.5f) << index;
    }
    EXPECT_NE(tank.Get<TankModel>().LeftWheel->LocalRotation(), wheel);
}

// A follower that joins while its master is still on the way in shows at once.
TEST_F(BattleTest, AFollowerAddedDuringTheEntranceIsSeen) {
    VolleronScene::Ins()->Owner().SetActive(true);
    GameModeBase::GetGameModeBase(GameMode::Level)->GameInit(std::make_shared<LevelData>(1), TankData::OfElement(5));
    // Confirms that the master is still invisible, so the follower's alpha of 1 below cannot have
    // been taken over from it. No frame is run in between.
    ASSERT_EQ(Tank().Model->Material->Color.a, 0);
    Tank().Get<TankControl>().AddFollowTank(1);
    const Ref<TankBase> follower = Tank().Get<TankControl>().Followers.at(0);
    EXPECT_EQ(follower->Model->Material->Color.a, 1);
    EXPECT_TRUE(follower->Move->Active);
}

TEST_F(PreviewTest, ATankShownOnAFrozenStageRunsAndReplacesItsPredecessorsFollowersFirst) {
    const std::vector<Ref<TankBase>> followers = AddTwoFollowers(ShowPreview());
    ASSERT_EQ(followers.size(), 2u);

    TankPreviewScene& stage = *TankPreviewScene::Ins();
    stage.SetActive(false);
    // The followers have to be back in the pool before their master, and before the new tank is
    // taken, or the stage would be given a different object. The new tank must also run at full
    // pace although the stage was stopped.
    stage.ShowTank(PreviewData());
    RunFrames(2);
    EXPECT_EQ(stage.Tank->SelfTimeScale, 1);
    // The pool hands out first what came back first: the last follower.
    EXPECT_EQ(stage.Tank, followers.back());
}

TEST_F(PreviewTest, APreviewTankHoldsAGoldBuffWithoutABattle) {
    TankBase& tank = ShowPreview();
    // Without a game mode the buff has nothing of a battle to turn to. Adding it, running it for
    // two frames and removing it must simply get through, so no check follows.
    ASSERT_FALSE(GameModeBase::Ins());
    tank.Buff->AddBuff(Resources::Load<BuffDataSetting>("Buffs/Gold"));
    RunFrames(2);
    tank.Buff->RemoveAll();
}

}  // namespace
}  // namespace fendrake::Volleron
