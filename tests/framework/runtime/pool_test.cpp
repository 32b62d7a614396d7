/*
 * Checks how pools hand out, take back, thin out and replace instances of a template object. An
 * instance moves between two groups of its template's list, handed out and waiting, and the tests
 * tell the order within each by comparing what Spawn returns and what Values lists. DespawnAll
 * returns the newest instance first, while Spawn takes the one that has waited longest, and
 * several expectations rest on that pair of rules. Excess and idle instances go as frames run, so
 * those tests must advance time before they look.
 */
#include "framework/core/pool/pool_manager.h"
#include "framework/core/pool/pool_test_sample.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Lets a test run its own code at the moment an instance is disabled, which happens in the middle
// of a despawn.
struct Hooked : Component {
    void OnDisable() override { onDisable(); }

    Action onDisable;
};

// Item makes the pool when the name is new, so each test starts with an empty one. The templates
// are ordinary live objects, which lets coin also serve as a parent and as a stranger to the pool.
struct Pools : EngineTest {
    Pool& pool = PoolManager::Ins()->Item("Bullets");
    Ref<SceneObject> bullet = SceneObject::Create("Bullet");
    Ref<SceneObject> coin = SceneObject::Create("Coin");
};

TEST_F(Pools, ReuseTheLongestWaitingInstanceAsItWasLeft) {
    const auto spawned = pool.SpawnList(bullet, {}, 3);
    EXPECT_EQ(spawned[2]->Path(), "PoolManager/Bullets/Bullet 3");
    spawned[2]->SetLocalPosition({1, 2, 0});
    pool.DespawnAll();
    // Returning an instance that already waits must not queue it twice, and an object the pool did
    // not make is ignored.
    pool.Despawn(spawned[0]);
    pool.Despawn(coin);
    EXPECT_FALSE(spawned[2]->IsActive());
    EXPECT_TRUE(coin->IsActive());

    coin->SetPosition({10, 0, 0});
    // DespawnAll put spawned[2] in the queue first, so it comes out first. It keeps its name and
    // its local position (1, 2, 0), which under a parent at x = 10 gives (11, 2, 0).
    EXPECT_EQ(pool.Spawn(bullet, coin), spawned[2]);
    EXPECT_TRUE(spawned[2]->IsActive());
    EXPECT_EQ(spawned[2]->Path(), "Coin/Bullet 3");
    EXPECT_EQ(spawned[2]->Position(), Vec3(11, 2, 0));
    EXPECT_EQ(pool.Item(bullet).DespawnPrefabsCount(), 2);
}

TEST_F(Pools, AllocateNothingOnceWarm) {
    bullet->AddComponent<Hooked>();
    pool.PreLoad(bullet, 50);
    const auto shoot = [&] {
        Pool& named = PoolManager::Ins()->Item("Bullets");
        named.Despawn(named.Spawn<Hooked>(bullet)->Owner());
        RunFrames();
    };
    // The first search for a Hooked notes where the casts to one land.
    shoot();
    EXPECT_EQ(AllocationsIn([&] {
                  // Each shot takes the front of the queue and returns to its back, so 500 shots
                  // pass through the 50 preloaded instances several times.
                  for (int shot = 0; shot < 500; ++shot) {
                      shoot();
                  }
              }),
              0u);
}

TEST_F(Pools, PassOverInstancesDestroyedElsewhere) {
    const auto spawned = pool.SpawnList(bullet, {}, 3);
    DestroyNow(spawned[1]);
    pool.DespawnAll();
    EXPECT_EQ(pool.Item(bullet).SpawnPrefabsCount(), 0);
    EXPECT_FALSE(spawned[0]->IsActive());

    DestroyNow(spawned[2]);
    // The destroyed spawned[2] was first in the queue. Its turn yields some other instance, and
    // spawned[0] follows on the next call.
    EXPECT_NE(pool.Spawn(bullet), spawned[0]);
    EXPECT_EQ(pool.Spawn(bullet), spawned[0]);
}

TEST_F(Pools, SurviveBeingUsedFromTheirInstancesHooks) {
    const auto spawned = pool.SpawnList(bullet, {}, 4);
    // The hook runs while DespawnAll is still walking the list: it returns itself again, returns a
    // neighbour, destroys another and adds a list for a second template. Of four bullets one is
    // destroyed, so three wait.
    spawned[3]->AddComponent<Hooked>()->onDisable = [&] {
        pool.Despawn(spawned[3]);
        pool.Despawn(spawned[2]);
        DestroyNow(spawned[1]);
        pool.Spawn(coin);
    };
    pool.DespawnAll();
    EXPECT_EQ(pool.Item(bullet).SpawnPrefabsCount(), 0);
    EXPECT_EQ(pool.Item(bullet).DespawnPrefabsCount(), 3);
}

TEST_F(Pools, ShedOneExcessInstanceAFrameOldestFirst) {
    pool.SetMaxPrefabs(2);
    const auto spawned = pool.SpawnList(bullet, {}, 5);
    RunFrames();
    EXPECT_FALSE(spawned[0]);
    EXPECT_TRUE(spawned[1]);
    // Three of the five are over the limit and go in three frames; the remaining frames show that
    // shedding stops at two.
    RunFrames(5);
    EXPECT_THAT(pool.Item(bullet).Values(), ElementsAre(spawned[3], spawned[4]));
}

TEST_F(Pools, KeepTheirOrderWhenInstancesComeBackFromTheMiddle) {
    const auto spawned = pool.SpawnList(bullet, {}, 6);
    for (const int index : {1, 2, 4}) {
        pool.Despawn(spawned[index]);
    }
    EXPECT_THAT(pool.Item(bullet).Values(), ElementsAre(spawned[0], spawned[3], spawned[5]));
    // The queue holds 1, 2, 4. Instance 1 leaves it and joins the end of the handed-out list,
    // behind 3 and 5.
    EXPECT_EQ(pool.Spawn(bullet), spawned[1]);
    pool.Despawn(spawned[0]);
    EXPECT_THAT(pool.Item(bullet).Values(), ElementsAre(spawned[3], spawned[5], spawned[1]));
    EXPECT_EQ(pool.Spawn(bullet), spawned[2]);
}

TEST_F(Pools, ThinOutTheFirstTemplateFirst) {
    pool.Set(-1, true, 1);
    pool.PreLoad(bullet, 1);
    pool.PreLoad(coin, 2);
    // One waiting instance goes in about each second, and coin loses none until bullet's list is
    // empty.
    RunSeconds(1.1f);
    EXPECT_EQ(pool.Item(bullet).AllPrefabsCount(), 0);
    EXPECT_EQ(pool.Item(coin).AllPrefabsCount(), 2);
    RunSeconds(1);
    EXPECT_EQ(pool.Item(coin).AllPrefabsCount(), 1);
}

TEST_F(Pools, PreloadOverSeveralFrames) {
    PoolManager::Ins()->StartRoutine(pool.PreLoadAsync(bullet, 5, {}, 2));
    std::vector<int> handedOut;
    for (int frame = 0; frame < 6; ++frame) {
        handedOut.push_back(pool.Item(bullet).SpawnPrefabsCount());
        RunFrames();
    }
    // Preloading spawns the instances and then returns them, so they count as handed out
    // meanwhile. One comes at once, then two a frame up to five; the way back takes one, then two
    // a frame.
    EXPECT_THAT(handedOut, ElementsAre(1, 3, 5, 4, 2, 0));
    pool.PreLoad(bullet, 3);
    // Preloading 3 with 5 already waiting adds nothing.
    EXPECT_EQ(pool.Item(bullet).DespawnPrefabsCount(), 5);
}

TEST_F(Pools, RefuseMisuse) {
    using Failure = std::runtime_error;
    EXPECT_THAT([] { PoolManager::Ins()->CreatePool("Bullets"); },
                ThrowsMessage<Failure>(StrEq("Pool Bullets exist!")));
    EXPECT_THAT([&] { pool.Spawn({}); }, ThrowsMessage<Failure>(StrEq("Prefab is null.")));
    // The template's own list throws for a foreign instance, where the pool's Despawn ignores it.
    EXPECT_THAT([&] { pool.Item(bullet).Despawn(coin); }, ThrowsMessage<Failure>(StrEq("Instance not in this pool.")));
}

TEST_F(Pools, AreReplacedAfterTheManagerIsCleared) {
    const Ref<SceneObject> spawned = pool.Spawn(bullet);
    PoolManager::Ins()->Clear(true);
    RunFrames();
    EXPECT_FALSE(spawned);
    EXPECT_EQ(PoolManager::Ins()->Owner().ChildCount(), 0);
    // The old reference serves for its address alone here.
    EXPECT_NE(&PoolManager::Ins()->Item("Bullets"), &pool);
}

TEST_F(Pools, TheSampleScattersAndRecycles) {
    const auto sample = SceneObject::Create("Sample")->AddComponent<Example::PoolTest>();
    sample->ball = bullet;
    sample->cube = coin;
    RunSeconds(2.1f);
    const PoolList& balls = PoolManager::Ins()->Item("Test").Item(bullet);
    EXPECT_GE(balls.AllPrefabsCount(), 11);
    EXPECT_GT(balls.DespawnPrefabsCount(), 0);
}

}  // namespace
}  // namespace Zanvo
