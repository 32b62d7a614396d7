#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/placement.h"

namespace engine {

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// Marks for objects that the game makes for its own use.
enum class HideFlags { None = 0, HideInHierarchy = 1, DontSave = 52, HideAndDontSave = 61 };

/// A node of the scene, or of a template: a placement, ordered children and components. The scene owns it; hold a Ref.
class SceneObject final : public Object, public Placement {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on. A template never is.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsTemplate() const;

    /// Lets a root object survive scene loads. A child stays where it is, and goes with its root.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    Ref<SceneObject> Parent() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    Ref<SceneObject> Root();
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
    /// A copy of the list, safe to walk while the children change.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The child at "Name" or "Name/Of/Descendant", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name, depth first, beginning with this one.
    Ref<SceneObject> FindDeep(std::string_view wanted, Search search = Search::Active);

    /// On an active object, the component is created and enabled before this returns. `prepare` sees it before that.
    template <class T>
    Ref<T> AddComponent(const Delegate<void(T&)>& prepare = {}) {
        const Ref<T> component = static_cast<T&>(Attach(ClassOf<T>()));
        prepare(*component);
        Wake(*component);
        return component;
    }
    Ref<Component> AddComponent(const ClassType& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // T may be any base class or interface. Searches go depth first and always include this object.
    template <class T>
    Ref<T> GetComponent() const {
        Ref<T> found;
        VisitComponents(KeepFirst(found));
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        VisitComponents(KeepAll(found));
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        Ref<T> found;
        VisitComponentsBelow(search, KeepFirst(found));
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        VisitComponentsBelow(search, KeepAll(found));
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        Ref<T> found;
        VisitComponentsAbove(search, KeepFirst(found));
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        VisitComponentsAbove(search, KeepAll(found));
        return found;
    }
    /// By the name of the component's class, or of a described base of it.
    Ref<Component> GetComponent(std::string_view className) const;

    /// Calls the action of that name on every component that has one. Returns whether any had.
    bool SendMessage(std::string_view action, Arguments arguments = {});

    // The live lists, for walks that change nothing and run no game code.
    std::span<const std::unique_ptr<SceneObject>> ChildList() const { return children; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return components; }
    /// Changes when this object's parent or components do, or its children's number, order or own switches.
    std::uint32_t StructureVersion() const { return structureVersion; }

private:
    friend class Lifecycle;
    friend class Placement;
    friend class SceneBuilder;

    /// Returns true to end the walk.
    using Visitor = Delegate<bool(Component&)>;

    template <class T>
    static Visitor KeepFirst(Ref<T>& found) {
        return [&found](Component& component) { return static_cast<bool>(found = RefAs<T>(component)); };
    }
    template <class T>
    static Visitor KeepAll(std::vector<Ref<T>>& found) {
        return [&found](Component& component) {
            if (const Ref<T> match = RefAs<T>(component)) {
                found.push_back(match);
            }
            return false;
        };
    }

    SceneObject() = default;

    bool VisitComponents(const Visitor& visit) const;
    bool VisitComponentsBelow(Search search, const Visitor& visit) const;
    void VisitComponentsAbove(Search search, const Visitor& visit) const;
    Component& Attach(const ClassType& type);
    void Wake(Component& component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    SceneObject& JoinParent(std::unique_ptr<SceneObject> self, SceneObject* newParent);
    std::unique_ptr<SceneObject> LeaveParent();
    void NoteStructureChange();
    /// Also for a new parent or a component added or removed.
    void NoteHierarchyChange();

    // Beside the placement's fields: an object that moves reads its parent, and the physics step its layer.
    SceneObject* parent = nullptr;
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool isSceneRoot = false;
    bool keptAcrossScenes = false;
    bool destroyed = false;
    std::uint32_t structureVersion = 0;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;

public:
    std::string tag;
    HideFlags hideFlags = HideFlags::None;
};

/// A copy of a template or a live object, named with "(Clone)". Described fields are copied, and references inside the
/// copy point into it. If it is active, its components are created and enabled before this returns.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {}, Keep keep = Keep::Local);
/// The same, at a place in the world.
Ref<SceneObject> Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

/// Copies the component's whole object, and returns the component's twin.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<SceneObject> parent = {}, Keep keep = Keep::Local) {
    return Instantiate(original.Owner(), parent, keep)->template GetComponent<T>();
}

/// Destroys after this frame's hooks, or after `delay` seconds of scaled time. A dead or empty Ref is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
/// Runs the hooks and kills the Refs at once. The memory stays until the frame ends, so `this` remains usable.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
    return owner->GetComponentInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Search search) const {
    return owner->GetComponentsInChildren<T>(search);
}

template <class T>
Ref<T> Component::GetComponentInParent(Search search) const {
    return owner->GetComponentInParent<T>(search);
}

}  // namespace engine
