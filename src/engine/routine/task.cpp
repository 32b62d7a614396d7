/*
 * Completes tasks from two places: a callback handed to the Workers, and a detached routine that
 * waits in real time.
 */
#include "engine/routine/task.h"

#include "engine/core/per_engine.h"
#include "engine/routine/workers.h"

namespace engine {
namespace {

Routine CompleteAfter(TaskSource<> source, float seconds) {
    co_await RealSeconds{seconds};
    source.SetResult();
}

}  // namespace

void detail::StartWorker(std::function<void()> work, std::function<void(std::exception_ptr)> deliver) {
    PerEngine<Workers>().Start(std::move(work), std::move(deliver));
}

Task<> TaskDelay(int milliseconds) {
    // The routine's copy shares this source's state, so its SetResult reaches the task returned
    // here.
    const TaskSource<> source;
    StartDetached(CompleteAfter(source, static_cast<float>(milliseconds) / 1000));
    return source.GetTask();
}

}  // namespace engine
