/*
 * Adds the drag, button, layout, follower, marker, effect, slider and timed classes to the
 * registry it is given, one Add call for each group.
 */
#include "home/screens/widgets/widget_types.h"

#include "engine/reflect/type_registry.h"
#include "home/screens/drag/dragable.h"
#include "home/screens/drag/drop_targets.h"
#include "home/screens/widgets/ad_buttons.h"
#include "home/screens/widgets/button_widgets.h"
#include "home/screens/widgets/fitters.h"
#include "home/screens/widgets/followers.h"
#include "home/screens/widgets/markers.h"
#include "home/screens/widgets/mesh_effects.h"
#include "home/screens/widgets/slider_widgets.h"
#include "home/screens/widgets/timed_widgets.h"

namespace fendrake {

// Each class is a template argument of Add, so the header that defines it has to be included
// above. A new widget class needs both its include and a place in one of these lists.
void RegisterWidgetTypes(TypeRegistry& registry) {
    registry.Add<DragableComponent, SpriteRenderDragable, DragingHandler, DropMask>();
    registry.Add<ADBtnStateComponent, AdButtonState>();
    registry.Add<ButtonAnimator, InputEventBtn, StarGroups, StarCtrl>();
    registry.Add<UILayoutFitter, GridTool>();
    registry.Add<FollowTarget, ParticleTarget, TrailRendererCtr>();
    registry.Add<MaskUI, SpriteSetting, Test>();
    registry.Add<ShadowImage, SpriteLocalUV, SetShaderWroldPos, UVAnimCtrl>();
    registry.Add<SliderGroup, SliderItem, SliderController>();
    registry.Add<DelayAction, TimeColdDownComponent, ImageAnimtion>();
}

}  // namespace fendrake
