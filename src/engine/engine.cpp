/*
 * Sets up the state that one run shares, drives its frames in a fixed order and takes it down
 * again. Tick mixes direct calls to the lifecycle, delayed calls and routines with the lists of
 * systems that On has filled for each phase. The flags for quitting sit in the same per-engine
 * state, so static functions can reach them without an Engine at hand. Quit has to come before the
 * states are destroyed, because it still works through them.
 */
#include "engine/engine.h"

#include "engine/core/log.h"
#include "engine/platform/system_info.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/rendering.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/frame_clock.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/workers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/types.h"

namespace engine {
namespace {

struct RunState {
    // One list per phase, indexed by the enumerator's value. Draw is the last of them, so its
    // value plus one is the size; a phase added after it would need this changed.
    std::array<Multicast<>, static_cast<int>(Phase::Draw) + 1> systems;
    Multicast<> onSuspend;
    bool quitRequested = false;
    bool quitting = false;
};

void Run(Phase phase) {
    Guarded(PerEngine<RunState>().systems[static_cast<int>(phase)]);
}

}  // namespace

Engine::Engine(Platform platform) {
    detail::OpenStates();
    ReturnLargeBlocksAtOnce();
    Log::SetEnabled(true);
    Platform::Current() = std::move(platform);
    // Made first, so that they outlive every other piece of state.
    PerEngine<RunState>();
    PerEngine<FrameClock>();
    Lifecycle::Current();
    RegisterEngineTypes(TypeRegistry::Current());
}

Engine::~Engine() {
    Quit();
    detail::DestroyStates();
}

void Engine::Tick(float seconds) {
    Lifecycle& lifecycle = Lifecycle::Current();
    FrameClock& clock = PerEngine<FrameClock>();

    clock.BeginFrame(seconds);
    Platform::Current().clock->OnFrame(FromSeconds(seconds));
    PerEngine<Workers>().Deliver(Platform::Current().repeatable);
    Guarded(Scene::AdvanceLoads);
    lifecycle.RunStarts();
    Run(Phase::Input);

    // Runs no step, one or several, depending on how much time the clock has gathered.
    while (clock.TakeFixedStep()) {
        lifecycle.RunFrameHook(Component::kFixedUpdate);
        Run(Phase::PhysicsStep);
    }

    lifecycle.RunFrameHook(Component::kUpdate);
    PerEngine<DelayedCalls>().RunDue();
    PerEngine<Scheduler>().ResumeAfterUpdate();
    Run(Phase::Animation);

    lifecycle.RunFrameHook(Component::kLateUpdate);
    // A second round, so that components made since the first one get their Start hook before
    // layout and drawing.
    lifecycle.RunStarts();
    lifecycle.RunDueDestructions();
    Run(Phase::Layout);
    if (Platform::Current().drawing) {
        Guarded(Rendering::DrawToWindow);
    }
    Run(Phase::Draw);

    PerEngine<Scheduler>().ResumeAtFrameEnd();
    // Routines resumed just above may have asked for destructions too.
    lifecycle.RunDueDestructions();
    lifecycle.Bury();
}

void Engine::SetPaused(bool pausing) {
    // Being told the same state twice has no effect; the hooks hear of changes alone.
    if (std::exchange(paused, pausing) == pausing) {
        return;
    }
    Lifecycle::Current().Broadcast([pausing](Component& component) { component.OnPlatformPause(pausing); });
    if (pausing) {
        Guarded(OnSuspend());
    }
}

void Engine::Quit() {
    // The flag is set before any hook runs, so hooks see IsQuitting as true, and a nested or later
    // call, such as the destructor's, returns here.
    if (std::exchange(PerEngine<RunState>().quitting, true)) {
        return;
    }
    Lifecycle& lifecycle = Lifecycle::Current();
    lifecycle.Broadcast([](Component& component) { component.OnPlatformQuit(); });
    Guarded(OnSuspend());
    // Results are handed over while the scene objects still exist to take them.
    PerEngine<Workers>().Deliver(true);
    lifecycle.DestroyEverything();
    PerEngine<Scheduler>().StopAll();
    lifecycle.Bury();
}

void Engine::On(Phase phase, Action system) {
    PerEngine<RunState>().systems[static_cast<int>(phase)] += std::move(system);
}

Multicast<>& Engine::OnSuspend() {
    return PerEngine<RunState>().onSuspend;
}

void Engine::RequestQuit() {
    PerEngine<RunState>().quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return PerEngine<RunState>().quitRequested;
}

bool Engine::IsQuitting() {
    return PerEngine<RunState>().quitting;
}

}  // namespace engine
