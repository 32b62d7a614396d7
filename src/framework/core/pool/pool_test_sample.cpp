/*
 * Exercises one shared pool from three repeating timers that Start sets up. Two of them spawn a
 * prefab at a random place and append it to spawned; the third returns a random share from the
 * front of that list, where the oldest objects are.
 */
#include "framework/core/pool/pool_test_sample.h"

#include "framework/core/maths/rand_util.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/timers/timer.h"

namespace Zanvo::Example {

void PoolTest::Describe(Type<PoolTest>& type) {
    type.Extends<Component>().Field("ball", &PoolTest::ball).Field("cube", &PoolTest::cube);
}

void PoolTest::Start() {
    pool = PoolManager::Ins()->Item("Test");
    Timer::Ins()->Interval({this, [this] { Scatter(ball, 10); }}, 0.16f);
    Timer::Ins()->Interval({this, [this] { Scatter(cube, 30); }}, 0.33f);
    Timer::Ins()->Interval({this, &PoolTest::GiveSomeBack}, 2);
}

void PoolTest::Scatter(Ref<SceneObject> prefab, float depth) {
    using RandUtil::RandFloat;
    spawned.push_back(pool->Spawn(prefab));
    spawned.back()->SetPosition({RandFloat(-30, 30), RandFloat(10, 50), RandFloat(-depth, depth)});
}

void PoolTest::GiveSomeBack() {
    if (spawned.empty()) {
        return;
    }
    // Counting down keeps the lower indices valid after each erase. With 10 spawned the bound is
    // 5, and a draw of 3 gives back entries 3, 2, 1 and 0.
    for (int index = RandUtil::RandInt(0, std::ssize(spawned) / 2); index >= 0; --index) {
        pool->Despawn(spawned[index]);
        spawned.erase(spawned.begin() + index);
    }
}

}  // namespace Zanvo::Example
