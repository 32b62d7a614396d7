/*
 * Counts the handles on a tween through its leases field; when the last one goes, the driver, if
 * there is one, is asked to pool it.
 */
#include "framework/ui/tween/tween_handle.h"

#include "framework/ui/tween/tween_manager.h"

namespace Zanvo {

TweenLease::TweenLease(Ref<TweenBase> tween) : tween(tween) {
    if (tween) {
        ++tween->leases;
    }
}

TweenLease::~TweenLease() {
    if (tween && --tween->leases == 0) {
        if (const Ref<TweenManager> driver = TweenManager::Instance()) {
            driver->DeSpawn(*tween);
        }
    }
}

}  // namespace Zanvo
