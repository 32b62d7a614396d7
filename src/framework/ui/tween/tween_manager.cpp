/*
 * Steps the listed tweens in each update phase and decides when a pooled one may go back. A listed
 * tween keeps its own index in driverSlot, so removing it only blanks its entry and moves no
 * other. The gaps are closed, and the indices renumbered, at the start of the next pass.
 */
#include "framework/ui/tween/tween_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_engine.h"

namespace Zanvo {
namespace {

struct Driver {
    Ref<TweenManager> instance;
    bool isAppQuiting = false;
};

}  // namespace

Ref<TweenManager> TweenManager::Ins() {
    if (!Instance() && !IsAppQuiting()) {
        const Ref<SceneObject> host = SceneObject::Create("TweenManager");
        host->hideFlags = HideFlags::HideAndDontSave;
        host->AddComponent<TweenManager>();
    }
    return Instance();
}

Ref<TweenManager> TweenManager::Instance() {
    return PerEngine<Driver>().instance;
}

bool TweenManager::IsAppQuiting() {
    return PerEngine<Driver>().isAppQuiting;
}

void TweenManager::OnCreate() {
    Pool.emplace(Owner());
    if (!Instance()) {
        Owner().KeepAcrossScenes();
        PerEngine<Driver>() = {.instance = this};
    }
}

void TweenManager::OnDestroy() {
    // A tween that outlives the driver must not keep an index into a list that is gone; with the
    // slot cleared, Add will accept it again.
    for (const Ref<TweenBase>& tween : CacheList) {
        if (tween) {
            tween->driverSlot.reset();
        }
    }
    if (Instance() == this) {
        PerEngine<Driver>() = {.isAppQuiting = true};
    }
}

void TweenManager::Add(Ref<TweenBase> tween) {
    if (tween && !tween->driverSlot) {
        tween->driverSlot = CacheList.size();
        CacheList.push_back(tween);
    }
}

void TweenManager::Remove(Ref<TweenBase> tween) {
    if (tween && tween->driverSlot) {
        CacheList[*tween->driverSlot] = nullptr;
        // Cleared before DeSpawn, which refuses a tween that still has a slot.
        tween->driverSlot.reset();
        DeSpawn(*tween);
    }
}

int TweenManager::Count() const {
    return static_cast<int>(std::ssize(CacheList) - std::ranges::count(CacheList, Ref<TweenBase>()));
}

void TweenManager::DeSpawn(TweenBase& tween) {
    if (tween.isPooled && !tween.driverSlot && tween.leases == 0 && Pool->DeSpawn(tween)) {
        --SpawnCount;
    }
}

void TweenManager::SyncPlayList() {
    if (std::erase(CacheList, Ref<TweenBase>()) > 0) {
        for (std::size_t slot = 0; slot < CacheList.size(); ++slot) {
            CacheList[slot]->driverSlot = slot;
        }
    }
}

void TweenManager::RunPass(void (TweenBase::*step)()) {
    SyncPlayList();
    // The count is taken before the first step, so a tween appended meanwhile waits: with 3 listed
    // and 1 added, only slots 0 to 2 run. The current size is checked as well, since a step that
    // leads to SyncPlayList shortens the list.
    for (std::size_t slot = 0, count = CacheList.size(); slot < std::min(count, CacheList.size()); ++slot) {
        if (TweenBase* tween = CacheList[slot].Get()) {
            Guarded([&] { (tween->*step)(); });
        }
    }
}

}  // namespace Zanvo
