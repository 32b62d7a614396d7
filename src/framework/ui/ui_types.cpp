#include "framework/ui/ui_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/ui/atlas/atlas.h"
#include "framework/ui/guide/guide_action.h"
#include "framework/ui/guide/guide_mask.h"
#include "framework/ui/render/gif_play.h"
#include "framework/ui/render/gizmo_markers.h"
#include "framework/ui/render/uv_move.h"
#include "framework/ui/screens/interface_pieces.h"
#include "framework/ui/screens/particle_effects.h"
#include "framework/ui/screens/ui_controller.h"
#include "framework/ui/screens/ui_image_number.h"
#include "framework/ui/screens/ui_sorting.h"

namespace Zanvo {

void RegisterUITypes(TypeRegistry& registry) {
    registry.Add<GizmosCube, GizmosCuboid, GizmosSphere, GIFPlay, UVMove>();
    registry.Add<Atlas, Empty4Raycast, SnapController, Gradient, UIImageNumber>();
    registry.Add<UIBehaviour, UISorting, UIPool, UIController>();
    registry.Add<ParticleSpwaner, UIParticleScaler, RealTimeParticle, ParticleScaler>();
    registry.Add<GuideTrigger, ClickTrigger, GuideStep, GuideAction, GuideMask, GuideMaskItem, UIGuideMask>();
}

}  // namespace Zanvo
