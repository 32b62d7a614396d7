/*
 * Checks a scene object against the component lists that a class carries as attributes. ListedBy
 * reads the list from the class and ComponentOf looks up each entry on the object.
 */
#include "framework/core/scene/require_components.h"

#include "engine/scene/scene_object.h"
#include "framework/core/reflection/reflection_util.h"

namespace Zanvo {
namespace {

Component* ComponentOf(const SceneObject& target, const std::type_info& wanted) {
    for (const auto& component : target.ComponentList()) {
        if (component->Class().IsA(wanted)) {
            return component.get();
        }
    }
    return nullptr;
}

// The span views the attribute's own vector, so it must not outlive the attribute. A class without
// the attribute yields an empty span.
template <class Attribute>
std::span<const std::type_info* const> ListedBy(const ClassType& type) {
    const Attribute* attribute = ReflectionUtil::GetAttribute<Attribute>(type);
    return attribute ? attribute->types : std::span<const std::type_info* const>();
}

}  // namespace

// all_of over an empty list is true, so a class without the attribute passes.
bool RequireComponents::Check(const ClassType& type, const SceneObject& target) {
    return std::ranges::all_of(ListedBy<RequireComponents>(type),
                               [&](const std::type_info* wanted) { return ComponentOf(target, *wanted) != nullptr; });
}

// The attribute's order decides, not the object's: with A and B listed, an object holding B before
// A still yields A.
Ref<Component> RequireOneOfComponents::Find(const ClassType& type, const SceneObject& target) {
    for (const std::type_info* wanted : ListedBy<RequireOneOfComponents>(type)) {
        if (Component* found = ComponentOf(target, *wanted)) {
            return found;
        }
    }
    return {};
}

bool RequireOneOfComponents::Check(const ClassType& type, const SceneObject& target) {
    return static_cast<bool>(Find(type, target));
}

}  // namespace Zanvo
