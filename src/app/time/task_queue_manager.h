#pragma once

#include <deque>
#include <list>

#include "app/model/singleton.h"
#include "engine/core/delegate.h"
#include "engine/routine/routine.h"

namespace fendrake {

/// Named queues of steps, mostly reward animations, each of which plays one step at a time. A queue marked main moves
/// on only while the main window is current, the others only while another window is. One that runs dry dispatches
/// "TaskQueueComple" with its id.
class TaskQueueManager : public Singleton<TaskQueueManager> {
public:
    using Step = Delegate<Routine()>;

    /// `isMain` counts only for a queue that is not there yet. A step whose receiver has gone is passed over.
    void Enqueue(std::string_view id, Step step, bool isMain);
    /// A step that calls `action` and then lasts `length` seconds of real time.
    void Enqueue(std::string_view id, Action action, bool isMain, float length);

    void Execute() { StartSteps(false); }
    void ExecuteOnMain() { StartSteps(true); }

private:
    struct QueuedStep {
        Step routine;
        Action action;
        float length = 0;
    };

    struct TaskData {
        std::string id;
        bool isMain = false;
        bool isDoing = false;
        std::deque<QueuedStep> funcs;
    };

    void Add(std::string_view id, QueuedStep step, bool isMain);
    void StartSteps(bool isMain);
    static Routine RunStep(TaskData* queue);

    std::list<TaskData> actions;
};

}  // namespace fendrake
