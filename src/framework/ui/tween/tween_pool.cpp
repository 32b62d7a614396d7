/*
 * Keeps the tweens of one class in two lists, those out and those free, and reuses the free ones
 * from the back.
 */
#include "framework/ui/tween/tween_pool.h"

namespace Zanvo {

TweenBase& TweenPoolList::Spawn() {
    while (!DeSpawnList.empty() && !DeSpawnList.back()) {
        DeSpawnList.pop_back();
    }
    if (DeSpawnList.empty()) {
        SpawnList.push_back(Parent.AddComponent(Type).As<TweenBase>());
        SpawnList.back()->isPooled = true;
    } else {
        SpawnList.push_back(DeSpawnList.back());
        DeSpawnList.pop_back();
    }
    return *SpawnList.back();
}

bool TweenPoolList::DeSpawn(TweenBase& tween) {
    // Nothing erased means the tween was not out, so returning it twice cannot list it as free
    // twice.
    if (std::erase(SpawnList, &tween) == 0) {
        return false;
    }
    DeSpawnList.emplace_back(tween);
    tween.Recycle();
    return true;
}

}  // namespace Zanvo
