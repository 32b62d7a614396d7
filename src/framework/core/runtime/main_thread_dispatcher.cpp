/*
 * Hands work from other threads to the main one through three locked queues, one for each kind of
 * update. The static methods only append; the component's FixedUpdate, Update and LateUpdate drain
 * their own queue. Routines and delays go through the update queue too, as an action that starts
 * them on the component.
 */
#include "framework/core/runtime/main_thread_dispatcher.h"

#include <deque>
#include <mutex>

#include "framework/core/timers/delay.h"

namespace Zanvo {
namespace {

class ActionQueue {
public:
    void Add(Action action) {
        const std::scoped_lock lock(mutex);
        pending.push_back(std::move(action));
    }

    /// Actions run outside the lock, so that a slow one holds up no other thread.
    void RunPending() {
        // The count is read once, so work added meanwhile waits: with three actions pending, the
        // first of which adds another, three run and one is left.
        for (std::size_t left = Size(); left > 0; --left) {
            TakeFirst()();
        }
    }

private:
    std::size_t Size() {
        const std::scoped_lock lock(mutex);
        return pending.size();
    }

    // Needs a queue that is not empty, which holds because only RunPending removes actions. The
    // action is popped before it runs, so one that throws is not run again.
    Action TakeFirst() {
        const std::scoped_lock lock(mutex);
        Action first = std::move(pending.front());
        pending.pop_front();
        return first;
    }

    std::mutex mutex;
    std::deque<Action> pending;
};

struct Dispatch {
    Ref<MainThreadDispatcher> instance;
    ActionQueue updateQueue;
    ActionQueue lateUpdateQueue;
    ActionQueue fixedUpdateQueue;
};

}  // namespace

// Brings the component into being, since nothing else drains the queues: without it, added actions
// would just collect.
void MainThreadDispatcher::Init() {
    Ins();
}

Ref<MainThreadDispatcher> MainThreadDispatcher::Ins() {
    Ref<MainThreadDispatcher>& instance = PerEngine<Dispatch>().instance;
    if (!instance) {
        instance = FindOrCreateService<MainThreadDispatcher>();
    }
    return instance;
}

void MainThreadDispatcher::ExecuteUpdate(Action action) {
    PerEngine<Dispatch>().updateQueue.Add(std::move(action));
}

void MainThreadDispatcher::ExecuteLateUpdate(Action action) {
    PerEngine<Dispatch>().lateUpdateQueue.Add(std::move(action));
}

void MainThreadDispatcher::ExecuteFixedUpdate(Action action) {
    PerEngine<Dispatch>().fixedUpdateQueue.Add(std::move(action));
}

void MainThreadDispatcher::ExecuteRoutine(Routine routine) {
    // The routine is moved out of the capture, hence mutable, and the action is good for a single
    // run. Ins is called inside it because it must run on the main thread.
    ExecuteUpdate([routine = std::move(routine)]() mutable { Ins()->StartRoutine(std::move(routine)); });
}

void MainThreadDispatcher::ExecuteDelay(Action action, float delayTime, bool timeScale) {
    ExecuteRoutine(Delay::DoEvent(std::move(action), delayTime, timeScale));
}

void MainThreadDispatcher::FixedUpdate() {
    PerEngine<Dispatch>().fixedUpdateQueue.RunPending();
}

void MainThreadDispatcher::Update() {
    PerEngine<Dispatch>().updateQueue.RunPending();
}

void MainThreadDispatcher::LateUpdate() {
    PerEngine<Dispatch>().lateUpdateQueue.RunPending();
}

}  // namespace Zanvo
