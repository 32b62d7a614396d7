/*
 * Replaces, ticks and tears down the singletons through one shared list, in which a slot's
 * position is its place in the tick order.
 */
#include "app/model/singleton.h"

namespace fendrake {

SingletonManager::~SingletonManager() {
    while (!instances.empty()) {
        // Taken off the list before it is destroyed, so its destructor finds the manager without
        // it; the last made goes first.
        const std::shared_ptr<SingletonBase> last = std::move(instances.back());
        instances.pop_back();
    }
}

void SingletonManager::RelpaceSingleton(std::shared_ptr<SingletonBase> instance) {
    const SingletonBase& added = *instance;
    for (std::shared_ptr<SingletonBase>& known : instances) {
        if (const SingletonBase& existing = *known; typeid(existing) == typeid(added)) {
            // Swapping keeps the slot, and with it the place in the tick order.
            known.swap(instance);
            return;
        }
    }
    instances.push_back(std::move(instance));
}

void SingletonManager::Update(float time) {
    for (std::size_t index = 0, count = instances.size(); index < count; ++index) {
        // Indexed, since an Update that makes a singleton may reallocate the vector.
        instances[index]->Update(time);
    }
}

}  // namespace fendrake
