#include "framework/ui/ui_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/ui/render/gif_play.h"
#include "framework/ui/render/gizmo_markers.h"

namespace Zanvo {

void RegisterUITypes(TypeRegistry& registry) {
    registry.Add<GizmosCube, GizmosCuboid, GizmosSphere, GIFPlay>();
}

}  // namespace Zanvo
