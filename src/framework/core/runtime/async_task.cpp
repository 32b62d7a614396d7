/*
 * Supplies the component that hosts the chains' routines, cached per engine and found or made
 * again whenever the cached reference is empty.
 */
#include "framework/core/runtime/async_task.h"

#include "framework/core/runtime/scene_singleton.h"

namespace Zanvo {

Ref<AsyncTaskManager> AsyncTaskManager::Ins() {
    auto& instance = PerEngine<Ref<AsyncTaskManager>>();
    if (!instance) {
        instance = FindOrCreateService<AsyncTaskManager>();
    }
    return instance;
}

}  // namespace Zanvo
