/*
 * Keeps named queues of steps and plays each queue one step at a time. Enqueue appends to the
 * queue of that id, StartSteps starts the front step of each idle queue of the wanted kind, and
 * RunStep plays it and reports when the queue is empty. StartSteps must be called repeatedly, as a
 * finished step does not start the next.
 */
#include "app/time/task_queue_manager.h"

#include "app/events/event_manager.h"
#include "engine/core/log.h"

namespace fendrake {

void TaskQueueManager::Enqueue(std::string_view id, Step step, bool isMain) {
    Add(id, {.routine = std::move(step)}, isMain);
}

void TaskQueueManager::Enqueue(std::string_view id, Action action, bool isMain, float length) {
    Add(id, {.action = std::move(action), .length = length}, isMain);
}

void TaskQueueManager::Add(std::string_view id, QueuedStep step, bool isMain) {
    const auto found = std::ranges::find(actions, id, &TaskData::id);
    TaskData& queue = found != actions.end() ? *found : actions.emplace_back(TaskData{std::string(id), isMain});
    queue.funcs.push_back(std::move(step));
}

void TaskQueueManager::StartSteps(bool isMain) {
    auto queue = actions.begin();
    // Counts the queues beforehand, so one that a step adds meanwhile waits for the next call.
    // List nodes stay put when others are added, which keeps the iterator and RunStep's pointer
    // valid.
    for (std::size_t left = actions.size(); left > 0; --left, ++queue) {
        if (queue->isMain == isMain && !queue->isDoing && !queue->funcs.empty()) {
            StartDetached(RunStep(&*queue));
        }
    }
    // A queue whose step is still playing stays even when empty, because RunStep holds a pointer
    // to it.
    actions.remove_if([](const TaskData& idle) { return idle.funcs.empty() && !idle.isDoing; });
}

Routine TaskQueueManager::RunStep(TaskData* queue) {
    queue->isDoing = true;
    // Taken out before it runs, so the step may enqueue more under its own id.
    const QueuedStep step = std::move(queue->funcs.front());
    queue->funcs.pop_front();
    try {
        step.action();
        co_await step.routine();
        if (step.length > 0) {
            co_await RealSeconds{step.length};
        }
    } catch (...) {
        // A step that throws is logged and the queue carries on with its next one.
        Log::CurrentException(queue->id);
    }
    queue->isDoing = false;
    if (queue->funcs.empty()) {
        Dispatch("TaskQueueComple", std::string(queue->id));
    }
}

}  // namespace fendrake
