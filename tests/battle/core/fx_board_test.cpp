#include "battle/core/effects/fx_board.h"

#include "battle/battle_test.h"
#include "battle/core/effects/blast_particle.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"

namespace fendrake::Volleron {
namespace {

/// The board with an effect of its own, which plays for a second.
class FxBoardTest : public BattleTest {
protected:
    void SetUp() override {
        WriteAsset("Battle/Fx/Probe.xml", R"(<Object name="Probe">
            <ParticleSystem sprites="Sprites/Fx/burst" burst="1" speed="0" lifetime="0.5" size="0.5" duration="1"/>
        </Object>)");
        BattleTest::SetUp();
        probe = Resources::Load<SceneObject>("Battle/Fx/Probe");
    }

    /// The probes that are playing now.
    static std::vector<Ref<BlastParticle>> Playing() {
        std::vector<Ref<BlastParticle>> found;
        for (const Ref<BlastParticle>& effect : FxBoard::Ins()->Owner().GetComponentsInChildren<BlastParticle>()) {
            if (effect->Owner().Name().starts_with("Probe")) {
                found.push_back(effect);
            }
        }
        return found;
    }

    static SceneObject& Only() {
        const std::vector<Ref<BlastParticle>> playing = Playing();
        return playing.size() == 1 ? playing[0]->Owner() : throw std::logic_error("not one probe playing");
    }

    Ref<SceneObject> probe;
};

// A one-shot effect lies on the plane z = 0; a moving or following one sets out at the depth it was given.
TEST_F(FxBoardTest, AMovingEffectSetsOutAtItsOwnDepth) {
    FxBoard& board = *FxBoard::Ins();
    const struct {
        const char* kind;
        std::function<void()> spawn;
        float z;
    } cases[] = {
        {"once",
         [&] {
             board.SpawnFx(probe, {3, 4, 5});
         },
         0},
        {"move",
         [&] {
             board.SpawnMoveFx(probe, {3, 4, 5}, {0, 0, 0}, 1, {});
         },
         5},
        {"follow",
         [&] {
             board.SpawnFollowFx(probe, {3, 4, 5}, Tank().Owner(), 1);
         },
         5},
    };
    StartSandbox();
    for (const auto& one : cases) {
        SCOPED_TRACE(one.kind);
        one.spawn();
        EXPECT_EQ(Only().Position(), Vec3(3, 4, one.z));
        FxBoard::Despawn(Only());
    }
}

TEST_F(FxBoardTest, AnEffectKeepsTheSortingOffsetOfItsFirstSpawn) {
    StartSandbox();
    const Ref<SceneObject> first = FxBoard::Ins()->SpawnFx(probe, {}, 0, {}, 5);
    EXPECT_EQ(first->GetComponent<BlastParticle>()->SortingOffset(), 5);
    FxBoard::Despawn(first);
    const Ref<SceneObject> again = FxBoard::Ins()->SpawnFx(probe, {}, 0, {}, 20);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetComponent<BlastParticle>()->SortingOffset(), 5);
}

// Delays run on the battle's time, which the pilot's finger keeps at its usual pace.
// Whether effects are switched on counts when a delayed spawn is asked for, not when it comes due.
TEST_F(FxBoardTest, ADelayedSpawnIsGatedWhenItIsAskedFor) {
    StartSandbox();
    for (const bool onWhenAsked : {false, true}) {
        SCOPED_TRACE(onWhenAsked);
        TestSetting::Ins()->EnableFx = onWhenAsked;
        FxBoard::Ins()->SpawnFx(probe, {}, 0, {}, 0.5f, 0);
        TestSetting::Ins()->EnableFx = !onWhenAsked;
        Play(0.6f);
        EXPECT_EQ(Playing().size(), onWhenAsked ? 1u : 0u);
        for (const Ref<BlastParticle>& effect : Playing()) {
            FxBoard::Despawn(effect->Owner());
        }
    }
}

// A follower whose target has gone drifts on as it went, and says so every frame.
TEST_F(FxBoardTest, AFollowerThatLostItsTargetDriftsOn) {
    StartSandbox();
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({0, 3, 0});
    FxBoard::Ins()->SpawnFollowFx(probe, {-2, 3, 0}, target, 0.5f);
    RunFrames(10);
    const Vec3 before = Only().Position();
    ASSERT_GT(before.x, -2);
    DestroyNow(target);
    LogRecorder log;
    RunFrames(3);
    EXPECT_EQ(std::ranges::count(log.lines, "NULL"), 3);
    EXPECT_GT(Only().Position().x, before.x);
}

// The board's fade only stops what the board has measured: an effect it never spawned plays on.
TEST_F(FxBoardTest, FadingAnEffectTheBoardNeverSpawnedLeavesItPlaying) {
    StartSandbox();
    const Ref<SceneObject> stranger = Instantiate(*probe, FxBoard::Ins()->Owner());
    FxBoard::Ins()->FadeOut(*stranger, 0.2f);
    Play(0.25f);
    EXPECT_TRUE(stranger->GetComponent<ParticleSystem>()->emitting);
    DestroyNow(stranger);

    const Ref<SceneObject> spawned = FxBoard::Ins()->SpawnLoopFx(probe, FxBoard::Ins()->Owner());
    FxBoard::Ins()->FadeOut(*spawned, 0.2f);
    Play(0.25f);
    EXPECT_FALSE(spawned->GetComponent<ParticleSystem>()->emitting);
}

}  // namespace
}  // namespace fendrake::Volleron
