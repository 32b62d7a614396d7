/*
 * Registers the interface toolkit's classes, leaving the tweens to RegisterTweenTypes. Add is
 * given only the class, while AddAs is also given the name to register it under, here the class
 * name behind a "Zanvo." prefix.
 */
#include "framework/ui/ui_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/ui/atlas/atlas.h"
#include "framework/ui/guide/guide_action.h"
#include "framework/ui/guide/guide_manager.h"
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
    // The game has classes of these names of its own.
    registry.AddAs<UIBehaviour>("Zanvo.UIBehaviour").AddAs<UIController>("Zanvo.UIController");
    // The namespace fendrake has a GuideTrigger, a GuideMask and a GuideMaskItem too, so the
    // prefix is what tells the two sets apart by name. Another class whose name the game shares
    // belongs with these calls.
    registry.AddAs<GuideTrigger>("Zanvo.GuideTrigger").AddAs<GuideMask>("Zanvo.GuideMask");
    registry.AddAs<GuideMaskItem>("Zanvo.GuideMaskItem");
    registry.Add<UISorting, UIPool>();
    registry.Add<ParticleSpwaner, UIParticleScaler, RealTimeParticle, ParticleScaler>();
    registry.Add<ClickTrigger, GuideStep, GuideAction, UIGuideMask, GuideManager>();
}

}  // namespace Zanvo
