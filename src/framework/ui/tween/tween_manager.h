#pragma once

#include "framework/ui/tween/tween_handle.h"
#include "framework/ui/tween/tween_pool.h"

namespace Zanvo {

/// Steps every playing tween, and owns the pool behind the Tween functions.
class TweenManager : public Component {
public:
    /// Makes the driver on first use. Once one has been destroyed, as on quitting, there is none.
    static Ref<TweenManager> Ins();
    /// The driver, if there is one already.
    static Ref<TweenManager> Instance();
    static bool IsAppQuiting();

    /// A tween added during a pass takes its first step in the next one.
    void Add(Ref<TweenBase> tween);
    void Remove(Ref<TweenBase> tween);
    /// The tweens that are playing or paused.
    int Count() const;

    template <class T>
    TweenHandle<T> Spawn() {
        ++SpawnCount;
        return TweenHandle<T>(Pool->Spawn<T>());
    }
    /// Returns a pooled tween, unless it is under way or somebody holds a handle.
    void DeSpawn(TweenBase& tween);

    /// Closes the gaps that removed tweens have left.
    void SyncPlayList();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override { RunPass(&TweenBase::UpdateBehaviour); }
    void LateUpdate() override { RunPass(&TweenBase::LateUpdateBehaviour); }
    void FixedUpdate() override { RunPass(&TweenBase::FixedUpdateBehaviour); }

    /// The pooled tweens that are out.
    int SpawnCount = 0;
    std::optional<TweenPool> Pool;

private:
    void RunPass(void (TweenBase::*step)());

    std::vector<Ref<TweenBase>> CacheList;
};

}  // namespace Zanvo
