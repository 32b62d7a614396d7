#pragma once

#include "engine/scene/component.h"
#include "engine/spatial/bounds.h"

namespace engine {

/// Gives its object a shape in three dimensions, to be measured. Nothing draws it.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type) { type.Extends<Component>().Field("vertices", &MeshFilter::vertices); }

    /// In the object's own space.
    Bounds MeshBounds() const {
        Bounds bounds = Bounds::At(vertices.empty() ? Vec3{} : vertices.front());
        for (const Vec3 vertex : vertices) {
            bounds = bounds.Union(Bounds::At(vertex));
        }
        return bounds;
    }

    std::vector<Vec3> vertices;
};

}  // namespace engine
