/*
 * Draws simple shapes at the owner's position, solid or as wire. Each of the three components
 * registers its fields and sets the colour on the gizmos object before its draw call.
 */
#include "framework/ui/render/gizmo_markers.h"

#include "engine/scene/scene_object.h"

namespace Zanvo {

void GizmosCube::Describe(Type<GizmosCube>& type) {
    type.Extends<Component>();
    type.Field("size", &GizmosCube::size).Field("color", &GizmosCube::color).Field("isWire", &GizmosCube::isWire);
}

void GizmosCube::OnDrawGizmos(Gizmos& gizmos) const {
    // The draw calls take no colour, so it has to be set before them.
    gizmos.color = color;
    if (isWire) {
        // The single edge length is spread over three axes: 2 becomes a 2 by 2 by 2 cube.
        gizmos.DrawWireCube(Owner().Position(), Vec3(size));
    } else {
        gizmos.DrawCube(Owner().Position(), Vec3(size));
    }
}

void GizmosCuboid::Describe(Type<GizmosCuboid>& type) {
    type.Extends<Component>();
    type.Field("size", &GizmosCuboid::size).Field("color", &GizmosCuboid::color);
    type.Field("isWire", &GizmosCuboid::isWire);
}

void GizmosCuboid::OnDrawGizmos(Gizmos& gizmos) const {
    gizmos.color = color;
    if (isWire) {
        // The size already has three axes and is passed on unchanged.
        gizmos.DrawWireCube(Owner().Position(), size);
    } else {
        gizmos.DrawCube(Owner().Position(), size);
    }
}

void GizmosSphere::Describe(Type<GizmosSphere>& type) {
    type.Extends<Component>();
    type.Field("radius", &GizmosSphere::radius).Field("color", &GizmosSphere::color);
    type.Field("isWire", &GizmosSphere::isWire);
}

void GizmosSphere::OnDrawGizmos(Gizmos& gizmos) const {
    gizmos.color = color;
    if (isWire) {
        // This takes a radius, not an edge: at 1 each, the sphere is 2 across and the cube 1.
        gizmos.DrawWireSphere(Owner().Position(), radius);
    } else {
        gizmos.DrawSphere(Owner().Position(), radius);
    }
}

}  // namespace Zanvo
