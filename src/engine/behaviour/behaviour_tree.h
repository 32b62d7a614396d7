#pragma once

#include "engine/assets/asset.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/scene/component.h"

namespace engine {

/// A behaviour tree as authored: `<BehaviourAsset><root><Sequence>…</Sequence></root></BehaviourAsset>`.
class BehaviourAsset : public Asset {
public:
    static void Describe(Type<BehaviourAsset>& type);

    std::shared_ptr<BehaviourTask> root;
};

/// Runs a behaviour tree on its object, a tick a frame, until the tree ends or the component is disabled.
class BehaviourTree : public Component {
public:
    /// Ends the running tree, and sets up a fresh copy of `asset`. Its first tick comes with the next Update.
    void Restart(Ref<BehaviourAsset> asset);
    /// Starts the running tree again from its beginning, every task reset.
    void Restart();
    /// Ends every running task. Safe from inside a tick.
    void Stop();
    bool IsRunning() const { return root != nullptr; }

private:
    void Update() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<BehaviourTask> root;
};

}  // namespace engine
