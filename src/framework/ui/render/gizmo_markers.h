#pragma once

#include "engine/render/gizmos.h"
#include "framework/framework.h"

namespace Zanvo {

/// Marks its object's place with a cube, for the developers' view of the scene. The object's turn and scale are not
/// applied.
class GizmosCube : public Component, public GizmoSource {
public:
    static void Describe(Type<GizmosCube>& type);

    void OnDrawGizmos(Gizmos& gizmos) const override;

    /// The edge's length.
    float size = 1;
    Color color{0, 0, 1, 0.5f};
    bool isWire = false;
};

/// The same with a box.
class GizmosCuboid : public Component, public GizmoSource {
public:
    static void Describe(Type<GizmosCuboid>& type);

    void OnDrawGizmos(Gizmos& gizmos) const override;

    Vec3 size{1, 1, 2};
    Color color{0, 0, 1, 0.5f};
    bool isWire = false;
};

/// The same with a sphere.
class GizmosSphere : public Component, public GizmoSource {
public:
    static void Describe(Type<GizmosSphere>& type);

    void OnDrawGizmos(Gizmos& gizmos) const override;

    float radius = 1;
    Color color{0, 0, 1, 0.5f};
    bool isWire = false;
};

}  // namespace Zanvo
