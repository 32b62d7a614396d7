/*
 * Makes the framework's component types known to the engine's type registry in a single call. The
 * lists hold pooling and scene types first, then timing, then listeners. Example::PoolTest is
 * registered with the rest, so the sample's header is a dependency of this code as well.
 */
#include "framework/core/core_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/core/physical/collider_listener.h"
#include "framework/core/physical/collider_listener_2d.h"
#include "framework/core/physical/revolution.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/pool/pool_test_sample.h"
#include "framework/core/scene/active_state_holder.h"
#include "framework/core/scene/screen_space.h"
#include "framework/core/timers/delay.h"
#include "framework/core/timers/real_time_animation.h"
#include "framework/core/timers/time_share.h"
#include "framework/core/timers/timer.h"
#include "framework/ui/events/ui_event_listener.h"

namespace Zanvo {

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Add<DontDestroy, PoolManager, Example::PoolTest, ActiveStateHolder, ScreenSpace, ScreenSpaceHelper>();
    registry.Add<Timer, Delay, RealTimeAnimation, Timers::TimeShareBehaviour>();
    registry.Add<ColliderListener, ColliderListener2D, Revolution, UIEventListener>();
}

}  // namespace Zanvo
