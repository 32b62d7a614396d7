/*
 * Adds the application layer's settings, components and windows to the type registry it is given.
 */
#include "app/app_types.h"

#include "app/audio/audio_manager.h"
#include "app/config/ab_test_setting.h"
#include "app/config/test_setting.h"
#include "app/debug/log_viewer.h"
#include "app/scene/camera_size_fitter.h"
#include "app/scene/identity_manager.h"
#include "app/windows/grey_sprite_toggle.h"
#include "app/windows/ui_manager.h"
#include "app/windows/ui_panel.h"
#include "app/windows/window_buttons.h"
#include "engine/reflect/type_registry.h"

namespace fendrake {

// A type with a Describe function is listed here by hand; a new one in this layer needs its own
// entry.
void RegisterAppTypes(TypeRegistry& registry) {
    registry.Add<TestSetting, ABTestSetting, AudioConfig, UIConfig>();
    registry.Add<AudioManager, AnimationEvent, ViewIdentity, CameraSizeFitter>();
    registry.Add<LogViewer, LogViewerMaskReceiver>();
    registry.Add<UIManager, UIWindow, UIPanel, CanvasOrderComponent, TopBarView, WindowOpenBtn, UICloseBtn>();
    registry.Add<GreySpriteToggle>();
}

}  // namespace fendrake
