/*
 * Builds objects from expanded XML, then fills them from the same element. BuildTree makes the
 * objects and attaches components whose fields are still unread; FillTree then walks that tree and
 * the XML side by side and reads the fields before any OnLoaded runs. BuildObject and FillObject
 * are separate calls, so that a caller can store the object in between, while ReadScene does both
 * at once.
 */
#include "engine/assets/object_reader.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/xml_library.h"
#include "engine/core/per_engine.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

std::unique_ptr<SceneObject> BuildTree(const XmlElement& element, Layer parentLayer = {}) {
    std::unique_ptr<SceneObject> object = SceneBuilder::NewObject();
    // Set before the attributes are read, so that the parent's layer is only a starting value.
    // Whatever layer the object has after its attributes is what its children start from.
    object->SetLayer(parentLayer);
    FieldReader(nullptr).ReadAttributes(ClassOf<SceneObject>(), object.get(), element);
    for (const XmlElement& child : element.children) {
        if (child.IsObject()) {
            SceneBuilder::Place(BuildTree(child, object->GetLayer()), *object);
        } else {
            const ClassType& type = ClassNamedBy(child);
            WithLocation(child.location, [&] { SceneBuilder::Attach(*object, type); });
        }
    }
    return object;
}

/// Calls `visit` with each component of the tree and the element that it was built from.
void ForEachComponent(const SceneObject& object, const XmlElement& element,
                      const Delegate<void(Component&, const XmlElement&)>& visit) {
    // Relies on BuildTree having added one child or component for each element, in order. The
    // iterators are not checked, so the tree must not gain, lose or reorder parts before the walk
    // ends.
    auto child = object.ChildList().begin();
    auto component = object.ComponentList().begin();
    for (const XmlElement& part : element.children) {
        if (part.IsObject()) {
            ForEachComponent(**child++, part, visit);
        } else {
            visit(**component++, part);
        }
    }
}

void FillTree(const SceneObject& root, const XmlElement& element) {
    ForEachComponent(root, element, [](Component& component, const XmlElement& source) {
        FieldReader(&component.Owner()).ReadFields(component.Class(), AddressOf(component), source);
    });
    // A second walk, so that each OnLoaded finds the fields of the whole tree read, not just those
    // of the components before it.
    ForEachComponent(root, element, [](Component& component, const XmlElement& source) {
        WithLocation(source.location, [&] { component.OnLoaded(); });
    });
}

}  // namespace

std::unique_ptr<Object> BuildObject(const XmlElement& element) {
    if (element.IsObject()) {
        return BuildTree(element);
    }
    const ClassType& type = ClassNamedBy(element);
    if (!type.IsA(typeid(Asset)) || !type.CanCreate()) {
        element.location.Fail("{} is not a data asset", element.name);
    }
    return type.Create();
}

void FillObject(Object& built, const XmlElement& element) {
    if (element.IsObject()) {
        // The cast is unchecked: `built` must come from BuildObject with this same element.
        FillTree(static_cast<SceneObject&>(built), element);
    } else {
        FieldReader(nullptr).ReadObject(built, element);
    }
}

std::unique_ptr<SceneObject> ReadScene(std::string_view name) {
    const std::optional<XmlElement> element = PerEngine<XmlLibrary>().Expand(fmt::format("Scenes/{}", name));
    if (!element) {
        throw std::runtime_error(fmt::format("there is no scene '{}'", name));
    }
    // Without components the holder is a plain container. A scene with no objects passes, since
    // all_of is true for an empty list.
    if (element->name != "Scene" || !std::ranges::all_of(element->children, &XmlElement::IsObject)) {
        element->location.Fail("a scene is a <Scene> that holds only objects");
    }
    std::unique_ptr<SceneObject> holder = BuildTree(*element);
    FillTree(*holder, *element);
    return holder;
}

bool PointAtComponent(const ReferenceType& type, void* reference, const SceneObject& object) {
    return std::ranges::any_of(object.ComponentList(),
                               [&](const auto& component) { return type.Set(reference, component.get()); });
}

}  // namespace engine
