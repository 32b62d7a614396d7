#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// A scene on its way in. It is read at the start of the next frame, and replaces the open one on a later frame.
struct SceneLoad {
    std::string name;
    /// While false, the loaded scene waits at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The open scene: every live object.
namespace Scene {

/// Replaces the open scene by the asset "Scenes/" + name, keeping the objects marked to survive that.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
/// Moves the loads under way on by one stage. The engine does this once a frame.
void AdvanceLoads();
const std::string& Name();
/// Scaled time since the open scene replaced the last one.
float Elapsed();
/// Raised with the name once the new scene's objects are enabled.
Multicast<const std::string&>& OnLoaded();

/// The live list, for walks that change nothing and run no game code.
std::span<const std::unique_ptr<SceneObject>> Roots();
int ObjectCount();
/// Changes when any object's StructureVersion does, or a component is enabled or disabled.
std::uint32_t StructureVersion();
/// Changes when any object gets a new parent, or a component is added or removed; unlike StructureVersion, not when an
/// object is switched on or off or reordered, which pools do all the time.
std::uint32_t HierarchyVersion();

/// The first active object of that name, or with that tag.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const auto& root : Roots()) {
        if (root->IsActive() || search == Search::IncludeInactive) {
            std::ranges::copy(root->GetComponentsInChildren<T>(search), std::back_inserter(found));
        }
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    const std::vector<Ref<T>> found = FindComponents<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

}  // namespace Scene
}  // namespace engine
