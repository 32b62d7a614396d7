#include "engine/behaviour/behaviour_tree.h"

#include "engine/reflect/cloner.h"

namespace engine {

void BehaviourAsset::Describe(Type<BehaviourAsset>& type) {
    type.Extends<Asset>().Field("root", &BehaviourAsset::root);
}

void BehaviourTree::Restart(Ref<BehaviourAsset> asset) {
    Stop();
    if (asset && asset->root) {
        root = CloneData(*asset->root);
        root->SetUp(Owner());
    }
}

void BehaviourTree::Restart() {
    if (root) {
        root->Reset();
    }
}

void BehaviourTree::Stop() {
    if (const std::shared_ptr<BehaviourTask> ending = std::exchange(root, nullptr)) {
        ending->Abort();
    }
}

void BehaviourTree::Update() {
    // Held here because the tick may kill the owner, and even bring it back with another tree.
    const std::shared_ptr<BehaviourTask> ticking = root;
    if (ticking && ticking->Tick() != TaskStatus::Running && root == ticking) {
        root.reset();
    }
}

}  // namespace engine
