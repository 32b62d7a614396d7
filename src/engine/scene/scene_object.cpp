/*
 * Keeps the tree of scene objects: who owns whom, in which order, and which components they carry.
 * An object is owned by its parent's child list or, as a root, by Lifecycle's list, and a move is
 * LeaveParent followed by JoinParent. SetActive, SetParent and AddComponent first change the tree
 * and its version counters, then call Lifecycle's Sync. Attach and JoinParent leave that call to
 * their callers, who can fill in fields before it.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"

namespace engine {

// A clone receives the fields described here, so keptAcrossScenes and hideFlags start at their
// defaults in it. "size" is sizeDelta, not the computed size.
void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::name).Field("active", &SceneObject::activeSelf);
    type.Field("layer", &SceneObject::layer).Field("tag", &SceneObject::tag);
    type.Field("position", &SceneObject::position).Field("rotation", &SceneObject::rotation);
    type.Field("scale", &SceneObject::scale).Field("anchor", &SceneObject::anchors);
    type.Field("pivot", &SceneObject::pivot).Field("size", &SceneObject::sizeDelta);
    type.Action("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = SceneBuilder::Place(SceneBuilder::NewObject(), parent);
    object.name = std::move(name);
    object.layer = parent ? parent->layer : Layer();
    Lifecycle::Current().Sync(object);
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) {
        (parent ? parent : this)->NoteStructureChange();
        Lifecycle::Current().Sync(*this);
    }
}

bool SceneObject::IsTemplate() const {
    // The topmost object decides. The destroyed flag is tested too, as a dead object that is no
    // longer a root would otherwise pass for a template.
    return parent ? parent->IsTemplate() : !isSceneRoot && !destroyed;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (destroyed || newParent == parent) {
        return;
    }
    // IsChildOf is true for the object itself, so this also refuses self-parenting. A loop would
    // leave objects owning each other, out of reach of the roots.
    if (IsTemplate() || (newParent && (newParent->IsTemplate() || newParent->IsChildOf(*this)))) {
        throw std::logic_error(fmt::format("{} cannot be moved into, out of or below itself or a template", Path()));
    }
    // World values are read while the old parent is still linked, as they derive from it.
    // Keep::Local skips the restore, and the stored fields then count from the new parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    const Vec2 oldSize = Size();
    SceneBuilder::Place(LeaveParent(), newParent);
    if (keep == Keep::World) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        SetWorldScale(worldScale);
        SetSize(oldSize);
    }
    Lifecycle::Current().Sync(*this);
}

Ref<SceneObject> SceneObject::Root() {
    return parent ? parent->Root() : this;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) {
        list.emplace_back(*child);
    }
    return list;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : Lifecycle::Current().roots;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (destroyed || (!parent && !isSceneRoot)) {
        return;
    }
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from != to) {
        // Shifts the objects in between by one place and keeps their order: in A B C, moving index
        // 0 to 2 gives B C A, and 2 to 0 gives C A B.
        from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
        (parent ? parent : this)->NoteStructureChange();
    }
}

SceneObject& SceneObject::JoinParent(std::unique_ptr<SceneObject> self, SceneObject* newParent) {
    parent = newParent;
    isSceneRoot = !parent;
    Siblings().push_back(std::move(self));
    // The cached matrix and rectangle may come from the former parent, and the whole subtree
    // builds on them.
    Invalidate(true);
    NoteHierarchyChange();
    (parent ? parent : this)->NoteStructureChange();
    return *this;
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // The index has to be found before this, as the move leaves a null in the slot. The caller
    // then owns the object, and dropping the result deletes it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    (parent ? parent : this)->NoteHierarchyChange();
    // Cut only after the old parent has noted the loss, since the link is what leads to it.
    parent = nullptr;
    isSceneRoot = false;
    return self;
}

void SceneObject::NoteStructureChange() {
    ++structureVersion;
    ++Lifecycle::Current().structureVersion;
}

void SceneObject::NoteHierarchyChange() {
    NoteStructureChange();
    ++Lifecycle::Current().hierarchyVersion;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name == path.substr(0, slash)) {
            // Only the first child with a matching name is followed. "Arm/Hand" compares "Arm" and
            // passes "Hand" on; without a slash, the whole path is compared.
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view wanted, Search search) {
    if (name == wanted) {
        return this;
    }
    for (const auto& child : children) {
        // Tests activeSelf because active is never true in a template, which can thus be searched
        // as well. The starting object is tested whatever its switch.
        if (child->activeSelf || search == Search::IncludeInactive) {
            if (const Ref<SceneObject> found = child->FindDeep(wanted, search)) {
                return found;
            }
        }
    }
    return {};
}

Component& SceneObject::Attach(const ClassType& type) {
    // Checked before anything is created, since the static_cast below relies on it.
    if (!type.IsA(typeid(Component))) {
        throw std::logic_error(fmt::format("{} is not a component", type.name));
    }
    Component& component = *components.emplace_back(static_cast<Component*>(type.Create().release()));
    component.owner = this;
    component.classType = &type;
    NoteHierarchyChange();
    return component;
}

void SceneObject::Wake(Component& component) {
    Lifecycle::Current().Sync(component);
}

Ref<Component> SceneObject::AddComponent(const ClassType& type) {
    const Ref<Component> component = Attach(type);
    Wake(*component);
    return component;
}

bool SceneObject::VisitComponents(const Visitor& visit) const {
    return std::ranges::any_of(components, [&](const auto& component) { return visit(*component); });
}

bool SceneObject::VisitComponentsBelow(Search search, const Visitor& visit) const {
    return VisitComponents(visit) || std::ranges::any_of(children, [&](const auto& child) {
               return (child->activeSelf || search == Search::IncludeInactive) &&
                      child->VisitComponentsBelow(search, visit);
           });
}

void SceneObject::VisitComponentsAbove(Search search, const Visitor& visit) const {
    for (const SceneObject* object = this; object; object = object->parent) {
        // In a template, where active stays false, Search::Active therefore sees only this
        // object's own components.
        const bool counts = object == this || object->active || search == Search::IncludeInactive;
        if (counts && object->VisitComponents(visit)) {
            return;
        }
    }
}

Ref<Component> SceneObject::GetComponent(std::string_view className) const {
    for (const auto& component : components) {
        // Climbs from the class to its bases, so a base's name finds the first component derived
        // from it.
        for (const ClassType* type = component->classType; type; type = type->base) {
            if (type->name == className) {
                return *component;
            }
        }
    }
    return {};
}

bool SceneObject::SendMessage(std::string_view action, Arguments arguments) {
    bool received = false;
    // Walks a copy made of Refs, because an action may add or destroy components; one that died on
    // the way gives an empty Ref and is skipped.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (const Method* method = component ? component->Class().FindAction(action) : nullptr) {
            method->Invoke(*component, arguments);
            received = true;
        }
    }
    return received;
}

void Destroy(Ref<SceneObject> object, float delay) {
    Lifecycle::Current().DestroyLater(object, delay);
}

void Destroy(Ref<Component> component, float delay) {
    Lifecycle::Current().DestroyLater(component, delay);
}

void DestroyNow(Ref<SceneObject> object) {
    // IsTemplate looks at the topmost object, so a child inside a template is refused as well.
    if (object && object->IsTemplate()) {
        throw std::logic_error(fmt::format("the template {} cannot be destroyed", object->Path()));
    }
    if (object) {
        Lifecycle::Current().DestroyNow(*object);
    }
}

void DestroyNow(Ref<Component> component) {
    if (component) {
        Lifecycle::Current().DestroyNow(*component);
    }
}

}  // namespace engine
