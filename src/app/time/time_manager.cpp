#include "app/time/time_manager.h"

#include "engine/routine/time.h"

namespace fendrake {

std::int64_t TimeManager::StopWatch() {
    const std::int64_t elapsed = stack.at(stack.size() - 1).Milliseconds();
    stack.pop_back();
    return elapsed;
}

DateTime TimeManager::NetTime() const {
    return LastSyncTime + FromSeconds(Time::RealElapsed() - LastSyncGameTime);
}

}  // namespace fendrake
