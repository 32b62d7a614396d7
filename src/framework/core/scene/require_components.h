#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo {

/// A class's attribute that lists the components its object must all have:
/// `type.Attribute(RequireComponents::Of<Animator, SpriteRenderer>())`. A class without it needs none.
struct RequireComponents {
    template <class... Components>
    static RequireComponents Of() {
        return {{&typeid(Components)...}};
    }

    static bool Check(const ClassType& type, const SceneObject& target);

    std::vector<const std::type_info*> types;
};

/// A class's attribute that lists components of which its object must have one. A class without it finds none.
struct RequireOneOfComponents {
    template <class... Components>
    static RequireOneOfComponents Of() {
        return {{&typeid(Components)...}};
    }

    /// The target's component of the first listed class that it has.
    static Ref<Component> Find(const ClassType& type, const SceneObject& target);
    static bool Check(const ClassType& type, const SceneObject& target);

    std::vector<const std::type_info*> types;
};

}  // namespace Zanvo
