#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class Component;

/// One started routine, with the routines that it is awaiting. Internal to the engine.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
    RoutineRun(Routine routine, Component* host);

    bool IsOver() const;
    /// Runs up to the next wait, or to the end.
    void Step();

    Routine root;
    /// The routine to resume: the root, or the innermost one that it awaits.
    Routine::Frame innermost;
    const Wait* wait = nullptr;
    std::int64_t waitFrame = 0;
    Ref<Component> host;
    bool isHosted = false;
    std::uint32_t hostEpoch = 0;
    bool stopped = false;
};

/// Resumes the routines whose waits are over, in the order they were started. Internal to the engine.
class Scheduler {
public:
    RoutineHandle Start(Routine routine, Component* host);
    void ResumeAfterUpdate() { Resume(false); }
    void ResumeAtFrameEnd() { Resume(true); }
    void StopAll();

private:
    void Resume(bool atFrameEnd);
    void DropEnded();

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
