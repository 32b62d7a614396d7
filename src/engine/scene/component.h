#pragma once

#include "engine/core/per_engine.h"
#include "engine/reflect/type.h"
#include "engine/routine/routine.h"

namespace engine {

class SceneObject;

/// Whether a search looks at objects that are switched off.
enum class Search { Active, IncludeInactive };

/// One behaviour or quality of a scene object, driven by the engine through its hooks. An exception that leaves a hook
/// is logged and ends only that call. Include scene_object.h to use it.
///
/// Each starts a cache line, so that the engine's fields share the first with those of the class's own that come first,
/// and what a hook reads every frame costs as few lines as the class's order of fields allows.
class alignas(64) Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet set in the constructor; still valid for the rest of the frame in which either is destroyed.
    SceneObject& Owner() const { return *owner; }
    const ClassType& Class() const { return *classType; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    // The owner's searches, for short.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const;
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const;

    /// Runs the routine's first step at once. It ends when the owner is deactivated or this component is destroyed,
    /// though a step under way completes. On an inactive owner nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls `action` after `delay` seconds of scaled time, even if the owner has been deactivated by then.
    void Invoke(Action action, float delay);
    void InvokeRepeating(Action action, float delay, float interval);
    /// Cancels the calls of that action, `{this, &Door::Close}`, or without one all of this component's.
    void CancelInvoke(const Action& action = {});
    bool IsInvoking(const Action& action = {}) const;

    /// Once, when the owner is first active. All objects that come alive together are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnPlatformPause(bool /*pausing*/) {}
    virtual void OnPlatformQuit() {}

    enum FrameHook : unsigned { kFixedUpdate, kUpdate, kLateUpdate, kFrameHookCount };

    /// Stops or resumes the calls of one of the per-frame hooks that its class overrides, for this component alone,
    /// while that hook has nothing to do: the engine then need not even read the component. A skipped hook keeps its
    /// place in the order of calls.
    void SkipFrameHook(FrameHook hook, bool skipped);
    bool IsFrameHookSkipped(FrameHook hook) const { return (skippedHooks >> hook & 1) != 0; }

    /// A bit for each per-frame hook that T overrides; the others cost it nothing.
    template <class T>
    static constexpr unsigned FrameHooksOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } << kFixedUpdate |
               !requires { { &T::Update } -> std::same_as<Inherited>; } << kUpdate |
               !requires { { &T::LateUpdate } -> std::same_as<Inherited>; } << kLateUpdate;
        // clang-format on
    }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend struct RoutineRun;

    SceneObject* owner = nullptr;
    const ClassType* classType = nullptr;
    std::array<std::uint32_t, kFrameHookCount> frameSlots{};
    unsigned skippedHooks = 0;
    /// Routines started under an earlier value have been stopped.
    std::uint32_t routineEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
};

namespace detail {
/// By the index of a component's class: how far its T lies from its Component part.
template <class T>
struct ComponentCasts {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNoT = PTRDIFF_MAX;

    std::vector<std::ptrdiff_t> offsets;
};
}  // namespace detail

/// dynamic_cast<T*>(&component), remembered for each class, since a failed cast compares type names at every class it
/// passes and a component search fails on most components it asks. T may be any base class or interface.
template <class T>
T* CastComponent(Component& component) {
    using Casts = detail::ComponentCasts<T>;
    std::vector<std::ptrdiff_t>& offsets = PerEngine<Casts>().offsets;
    const ClassType& type = component.Class();
    if (type.index >= offsets.size()) {
        offsets.resize(type.index + 1, Casts::kUnknown);
    }
    std::ptrdiff_t& offset = offsets[type.index];
    auto* const address = reinterpret_cast<char*>(&component);
    if (offset == Casts::kUnknown) {
        T* const cast = dynamic_cast<T*>(&component);
        // Where the parts of an object lie is fixed by its own class alone.
        if (typeid(component) != type.id) {
            return cast;
        }
        offset = cast ? reinterpret_cast<char*>(cast) - address : Casts::kNoT;
    }
    return offset == Casts::kNoT ? nullptr : reinterpret_cast<T*>(address + offset);
}

/// The same as Ref<Component>(component).As<T>().
template <class T>
Ref<T> RefAs(Component& component) {
    T* const cast = Ref<Component>(component) ? CastComponent<T>(component) : nullptr;
    return cast ? Ref<T>(cast, component) : Ref<T>();
}

}  // namespace engine
