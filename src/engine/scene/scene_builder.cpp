/*
 * Builds and copies object trees without running hooks, and syncs a copy with Lifecycle only once
 * it is complete. Copy goes over the tree twice: CopyShape makes blank twins and pairs each with
 * its original, then CopyFields fills them. Both Instantiate functions place such a copy, arrange
 * it and sync it through PlaceCopy.
 */
#include "engine/scene/scene_builder.h"

#include "engine/reflect/cloner.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, Cloner& cloner) {
    std::unique_ptr<SceneObject> twin = SceneBuilder::NewObject();
    cloner.Pair(original, *twin);
    for (const auto& component : original.ComponentList()) {
        cloner.Pair(*component, SceneBuilder::Attach(*twin, component->Class()));
    }
    for (const auto& child : original.ChildList()) {
        SceneBuilder::Place(CopyShape(*child, cloner), *twin);
    }
    return twin;
}

void CopyFields(const SceneObject& original, SceneObject& twin, Cloner& cloner) {
    cloner.CopyFields(ClassOf<SceneObject>(), &original, &twin);
    // Matching by index works because CopyShape attaches components and adds children in the
    // original's order.
    for (std::size_t index = 0; index < original.ComponentList().size(); ++index) {
        const Component& component = *original.ComponentList()[index];
        cloner.CopyFields(component.Class(), AddressOf(component), AddressOf(*twin.ComponentList()[index]));
    }
    for (std::size_t index = 0; index < original.ChildList().size(); ++index) {
        CopyFields(*original.ChildList()[index], *twin.ChildList()[index], cloner);
    }
}

template <class Arrange>
Ref<SceneObject> PlaceCopy(const SceneObject& original, Ref<SceneObject> parent, Arrange arrange) {
    const Ref<SceneObject> copy = SceneBuilder::Place(SceneBuilder::Copy(original), parent);
    copy->SetName(original.Name() + "(Clone)");
    // The world setters need the parent in place, and hooks should find the object where it will
    // stand, so this sits between Place and Sync.
    arrange(*copy);
    Lifecycle::Current().Sync(*copy);
    return copy;
}

}  // namespace

SceneObject& SceneBuilder::Place(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent) {
    SceneObject& placed = *object;
    return placed.JoinParent(std::move(object), parent.Get());
}

std::unique_ptr<SceneObject> SceneBuilder::Copy(const SceneObject& original) {
    Cloner cloner;
    std::unique_ptr<SceneObject> copy = CopyShape(original, cloner);
    // All twins have to be paired before this pass, since a field may refer to an object or
    // component further on in the tree.
    CopyFields(original, *copy, cloner);
    return copy;
}

void SceneBuilder::PlaceChildrenAsRoots(SceneObject& holder) {
    while (!holder.children.empty()) {
        // LeaveParent takes the front child out of the list, which ends the loop in time, and
        // Place appends, so the order is kept.
        Place(holder.children.front()->LeaveParent(), {});
    }
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent, Keep keep) {
    return PlaceCopy(original, parent, [&](SceneObject& copy) {
        if (keep == Keep::World) {
            copy.SetPosition(original.Position());
            copy.SetRotation(original.Rotation());
            copy.SetWorldScale(original.WorldScale());
        }
    });
}

Ref<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return PlaceCopy(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}  // namespace engine
