/*
 * Swaps the open scene for another and answers queries about its objects. Load reads and activates
 * in one call; LoadAsync only queues, and AdvanceLoads takes the front load through reading and
 * then activation in separate calls. Both ways end in Activate, which destroys the old roots,
 * moves the new ones in, syncs them and raises OnLoaded. The state here is kept per engine, while
 * the list of roots belongs to Lifecycle.
 */
#include "engine/scene/scene.h"

#include "engine/assets/object_reader.h"
#include "engine/routine/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"

namespace engine::Scene {
namespace {

constexpr float kReadyToActivate = 0.9f;

struct PendingLoad {
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<SceneObject> content;
};

struct State {
    std::string name;
    float openedAt = 0;
    Multicast<const std::string&> onLoaded;
    std::deque<PendingLoad> loads;
};

std::vector<Ref<SceneObject>> RootRefs() {
    std::vector<Ref<SceneObject>> refs;
    for (const auto& root : Roots()) {
        refs.emplace_back(*root);
    }
    return refs;
}

void Activate(const std::string& name, SceneObject& content) {
    for (const Ref<SceneObject>& root : RootRefs()) {
        // Destroying one root runs hooks that may destroy another, so the walk goes over Refs and
        // tests each before use.
        if (root && !SceneBuilder::IsKeptAcrossScenes(*root)) {
            DestroyNow(root);
        }
    }
    PerEngine<State>().name = name;
    PerEngine<State>().openedAt = Time::Elapsed();
    // Taken before the move, which empties content's child list. Sync follows the move, so that
    // hooks find the new objects among the roots.
    const std::vector<Ref<SceneObject>> newRoots = content.Children();
    SceneBuilder::PlaceChildrenAsRoots(content);
    Lifecycle::Current().Sync(newRoots);
    OnLoaded()(name);
}

template <class Test>
Ref<SceneObject> FindActive(std::span<const std::unique_ptr<SceneObject>> objects, Test test) {
    for (const auto& object : objects) {
        if (!object->IsActive()) {
            continue;
        }
        // Goes depth first; an object skipped above hides its whole subtree.
        if (const Ref<SceneObject> found = test(*object) ? object.get() : FindActive(object->ChildList(), test)) {
            return found;
        }
    }
    return {};
}

int Count(std::span<const std::unique_ptr<SceneObject>> objects) {
    int count = 0;
    for (const auto& object : objects) {
        count += 1 + Count(object->ChildList());
    }
    return count;
}

}  // namespace

void Load(std::string_view name) {
    // The scene is read before Activate starts, so an exception from ReadScene leaves the old
    // roots standing.
    Activate(std::string(name), *ReadScene(name));
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    const auto status = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
    PerEngine<State>().loads.push_back({status, nullptr});
    return status;
}

void AdvanceLoads() {
    std::deque<PendingLoad>& loads = PerEngine<State>().loads;
    // Only the front load is looked at, so one held back by allowActivation also holds up those
    // queued behind it.
    if (loads.empty() || (loads.front().content && !loads.front().status->allowActivation)) {
        return;
    }
    // Taken off the queue first, so that a faulty scene is reported once.
    PendingLoad load = std::move(loads.front());
    loads.pop_front();
    if (load.content) {
        // OnLoaded handlers run inside Activate, and so still see a progress of 0.9 and isDone
        // false.
        Activate(load.status->name, *load.content);
        load.status->progress = 1;
        load.status->isDone = true;
    } else {
        load.content = ReadScene(load.status->name);
        load.status->progress = kReadyToActivate;
        loads.push_front(std::move(load));
    }
}

const std::string& Name() {
    return PerEngine<State>().name;
}

float Elapsed() {
    return Time::Elapsed() - PerEngine<State>().openedAt;
}

Multicast<const std::string&>& OnLoaded() {
    return PerEngine<State>().onLoaded;
}

std::span<const std::unique_ptr<SceneObject>> Roots() {
    return Lifecycle::Current().roots;
}

int ObjectCount() {
    return Count(Roots());
}

std::uint32_t StructureVersion() {
    return Lifecycle::Current().structureVersion;
}

std::uint32_t HierarchyVersion() {
    return Lifecycle::Current().hierarchyVersion;
}

Ref<SceneObject> Find(std::string_view name) {
    return FindActive(Roots(), [&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [&](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace engine::Scene
