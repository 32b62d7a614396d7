/*
 * Turns changes of switches, parents and lifetime into component hooks, and runs the per-frame
 * hooks. Sync recomputes the active flags down the tree, then makes one pass for OnCreate and a
 * second for OnEnable or OnDisable. The walks share `visiting` as a stack: each notes where its
 * part starts, reads by index because a nested walk may reallocate the vector, and cuts back to
 * its start when done. Destruction goes through the same Sync before Refs are killed and the
 * memory is handed to the graveyard.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/routine/frame_clock.h"

namespace engine {
namespace {

template <class Hook>
void Call(Component& component, Hook&& hook) {
    // Catching here lets the walk that called the hook go on to the next component.
    try {
        std::invoke(hook, component);
    } catch (...) {
        Log::CurrentException(fmt::format("{} on {}", component.Class().name, component.Owner().Path()));
    }
}

bool HasFrameHook(const Component& component, unsigned hook) {
    return (component.Class().frameHooks >> hook & 1) != 0;
}

}  // namespace

void Lifecycle::Sync(SceneObject& object) {
    const std::size_t first = visiting.size();
    UpdateActiveFlags(object);
    SyncVisited(first);
}

void Lifecycle::Sync(std::span<const Ref<SceneObject>> objects) {
    const std::size_t first = visiting.size();
    for (const Ref<SceneObject>& object : objects) {
        UpdateActiveFlags(*object);
    }
    SyncVisited(first);
}

void Lifecycle::SyncVisited(std::size_t first) {
    // Fixed before any hook runs. A Sync started by a hook pushes its components from here on and
    // removes them again before it returns.
    const std::size_t last = visiting.size();
    for (std::size_t index = first; index < last; ++index) {
        Create(*visiting[index]);
    }
    for (std::size_t index = first; index < last; ++index) {
        Sync(*visiting[index]);
    }
    visiting.resize(first);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object) {
    // An object with neither a parent nor a place as a scene root counts as inactive.
    const bool parentIsActive = object.parent ? object.parent->active : object.isSceneRoot;
    const bool active = parentIsActive && object.activeSelf && !object.destroyed;
    // The subtree can be skipped when this flag stays the same, since children depend on their
    // ancestors only through it.
    if (std::exchange(object.active, active) == active) {
        return;
    }
    for (const auto& component : object.components) {
        if (!active) {
            component->StopAllRoutines();
        }
        visiting.push_back(component.get());
    }
    for (const auto& child : object.children) {
        UpdateActiveFlags(*child);
    }
}

void Lifecycle::Sync(Component& component) {
    // A component synced by itself, not through SyncVisited, gets its OnCreate here. The switches
    // are read afterwards, as OnCreate may change them.
    Create(component);
    const bool shouldRun = component.owner->active && component.enabled && !component.destroyed;
    // A SetEnabled call inside OnCreate ends here without effect on the hooks; the outer Sync acts
    // on the final flag once OnCreate has returned.
    if (shouldRun != component.running && !component.creating) {
        ++structureVersion;
        shouldRun ? Enable(component) : Disable(component);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.owner->active && !component.created && !component.destroyed) {
        // Both are set before the call, so a Sync from inside OnCreate cannot create the component
        // a second time.
        component.created = component.creating = true;
        Call(component, &Component::OnCreate);
        component.creating = false;
    }
}

void Lifecycle::Enable(Component& component) {
    // The flag and the list slots are in place before OnEnable, so that a hook which disables its
    // own component finds valid slots to remove.
    component.running = true;
    if (!component.started) {
        unstarted.emplace_back(component);
    }
    for (unsigned hook = 0; hook < frameLists.size(); ++hook) {
        if (HasFrameHook(component, hook)) {
            frameLists[hook].Add(component, static_cast<Component::FrameHook>(hook));
        }
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Disable(Component& component) {
    component.running = false;
    for (unsigned hook = 0; hook < frameLists.size(); ++hook) {
        if (HasFrameHook(component, hook)) {
            frameLists[hook].Remove(component.frameSlots[hook]);
        }
    }
    Call(component, &Component::OnDisable);
}

void Lifecycle::RunStarts() {
    // The size is read anew each time, so a component enabled by a Start hook gets its own Start
    // in this same pass.
    for (std::size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index].Get();
        // A component that is not running loses its entry, and its next Enable lists it again. One
        // toggled off and on before its Start is listed twice, and the exchange lets only the
        // first entry through.
        if (component && component->running && !std::exchange(component->started, true)) {
            Call(*component, &Component::Start);
        }
    }
    unstarted.clear();
}

void Lifecycle::RunFrameHook(Component::FrameHook hook) {
    static constexpr void (Component::*kHooks[])() = {&Component::FixedUpdate, &Component::Update,
                                                      &Component::LateUpdate};
    RunStarts();
    FrameList& list = frameLists[hook];
    // Taken after RunStarts: what a Start hook enables joins this pass, while what the hooks below
    // enable waits for the next one.
    const std::size_t count = list.components.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The flag first: a run of skipped hooks then costs a byte each, not a pointer.
        if (list.skipped[index]) {
            continue;
        }
        if (Component* component = list.components[index]) {
            Call(*component, kHooks[hook]);
        }
    }
    // Sweeping moves entries and renumbers slots, so it has to wait until the walk is over.
    list.SweepIfSparse(hook);
}

void Lifecycle::SkipFrameHook(const Component& component, Component::FrameHook hook, bool skipped) {
    // The slots of a component that is not running are stale and may belong to another by now. Add
    // copies the flag when it is enabled.
    if (component.running && HasFrameHook(component, hook)) {
        frameLists[hook].skipped[component.frameSlots[hook]] = skipped;
    }
}

void Lifecycle::FrameList::Add(Component& component, Component::FrameHook hook) {
    component.frameSlots[hook] = static_cast<std::uint32_t>(components.size());
    components.push_back(&component);
    skipped.push_back(component.IsFrameHookSkipped(hook));
}

void Lifecycle::FrameList::Remove(std::uint32_t slot) {
    components[slot] = nullptr;
    ++holes;
}

void Lifecycle::FrameList::SweepIfSparse(Component::FrameHook hook) {
    // With 10 entries, 4 holes are left alone (8 < 10), and a fifth starts the sweep.
    if (holes == 0 || holes * 2 < components.size()) {
        return;
    }
    std::uint32_t kept = 0;
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (Component* component = components[index]) {
            // `kept` never runs ahead of `index`, so entries move down in place without
            // overwriting unread ones, and the order of calls stays.
            component->frameSlots[hook] = kept;
            components[kept] = component;
            skipped[kept] = skipped[index];
            ++kept;
        }
    }
    components.resize(kept);
    skipped.resize(kept);
    holes = 0;
}

void Lifecycle::Enlist(const SceneObject& object) {
    for (const auto& component : object.components) {
        visiting.push_back(component.get());
    }
    for (const auto& child : object.children) {
        Enlist(*child);
    }
}

void Lifecycle::Broadcast(const Delegate<void(Component&)>& hook) {
    const std::size_t first = visiting.size();
    for (const auto& root : roots) {
        Enlist(*root);
    }
    for (std::size_t index = first; index < visiting.size(); ++index) {
        // Tested when its turn comes, since an earlier hook may have deactivated or destroyed it.
        if (Component& component = *visiting[index]; component.owner->active && !component.destroyed) {
            Call(component, hook);
        }
    }
    visiting.resize(first);
}

void Lifecycle::DestroyLater(Ref<Object> target, float delay) {
    if (target) {
        doomed.push_back({target, PerEngine<FrameClock>().elapsed + delay});
    }
}

void Lifecycle::RunDueDestructions() {
    const double now = PerEngine<FrameClock>().elapsed;
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        // Copied, because a hook may call DestroyLater and reallocate `doomed`. An entry added
        // that way with no delay is already due and is handled by this same loop.
        if (const Doomed entry = doomed[index]; entry.time <= now) {
            Guarded([&] { engine::DestroyNow(entry.target.As<SceneObject>()); });
            engine::DestroyNow(entry.target.As<Component>());
        }
    }
    std::erase_if(doomed, [&](const Doomed& entry) { return !entry.target || entry.time <= now; });
}

void Lifecycle::End(Component& component) {
    // Setting the flag first makes Sync disable a running component, so OnDisable comes before
    // OnDestroy, and turns a repeated End into nothing.
    if (!std::exchange(component.destroyed, true)) {
        component.StopAllRoutines();
        Sync(component);
        if (component.created) {
            Call(component, &Component::OnDestroy);
        }
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (std::exchange(object.destroyed, true)) {
        return;
    }
    // With `destroyed` set, this deactivates the whole subtree, so its running components get
    // OnDisable before the loop below calls OnDestroy.
    Sync(object);
    const std::size_t first = visiting.size();
    Enlist(object);
    for (std::size_t index = first; index < visiting.size(); ++index) {
        // An earlier hook may have moved it to safety.
        if (visiting[index]->owner->IsChildOf(object)) {
            End(*visiting[index]);
        }
    }
    visiting.resize(first);
    // Refs are killed only after the hooks, so OnDestroy can still use those to the rest of the
    // subtree.
    Kill(object);
    graveyard.push_back(object.LeaveParent());
}

void Lifecycle::Kill(SceneObject& object) {
    object.destroyed = true;
    object.KillRefs();
    for (const auto& component : object.components) {
        component->destroyed = true;
        component->KillRefs();
    }
    for (const auto& child : object.children) {
        Kill(*child);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.destroyed) {
        return;
    }
    End(component);
    component.KillRefs();
    auto& list = component.owner->components;
    const auto position = std::ranges::find(list, &component, &std::unique_ptr<Component>::get);
    // Moved rather than freed, since a walk under way may still hold this pointer in `visiting`.
    graveyard.push_back(std::move(*position));
    list.erase(position);
    component.owner->NoteHierarchyChange();
}

void Lifecycle::DestroyEverything() {
    // Looked up anew each round, because hooks may add or remove roots; a root created by one is
    // destroyed as well.
    while (!roots.empty()) {
        DestroyNow(*roots.back());
    }
}

void Lifecycle::Bury() {
    while (!graveyard.empty()) {
        // Taken off the list before it is freed at the end of the round, so a destructor that adds
        // to the graveyard finds the vector in order.
        const std::unique_ptr<Object> last = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

}  // namespace engine
