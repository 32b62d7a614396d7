/*
 * Makes the UI component types known to a type registry in a single call. The Add lists go by
 * role: canvas and input, drawn content, layout, then controls. A type listed here also needs its
 * header among the includes, since Add takes the types as template arguments.
 */
#include "engine/ui/ui_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pop_in.h"
#include "engine/ui/reel_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    using namespace ui;
    registry.Add<Canvas, CanvasGroup, Clip, PopIn, GraphicRaycaster, WorldHitArea, SceneEventSystem>();
    registry.Add<Image, RawImage, Text, Typewriter, HitArea>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, IgnoreLayout, ContentFitter>();
    registry.Add<Button, BackKeyButton, Toggle, ToggleGroup, Switch, Slider, Scrollbar, ScrollView, ReelView>();
}

}  // namespace engine
