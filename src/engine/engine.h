#pragma once

#include "engine/core/delegate.h"
#include "engine/platform/platform.h"

namespace engine {

/// The points in a frame at which the engine's systems do their work. A frame runs:
///
///     workers' results, scene activation, Start hooks
///     Input
///     for each physics step that is due: FixedUpdate hooks, PhysicsStep
///     Update hooks, delayed calls, routines
///     Animation
///     LateUpdate hooks, deferred destruction
///     Layout
///     Draw
///     routines waiting for the end of the frame
enum class Phase { Input, PhysicsStep, Animation, Layout, Draw };

/// One run of the game. Everything reached through PerEngine lives and dies with it; only one exists at a time.
class Engine {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits, if that has not happened yet.
    ~Engine();

    /// Runs one frame that took `seconds` of real time.
    void Tick(float seconds);
    /// Tells the game that it goes to the background, or is back.
    void SetPaused(bool pausing);
    bool IsPaused() const { return paused; }
    /// Tells the game that it is ending, then destroys every scene object.
    void Quit();

    /// Has `system` called in that phase of every frame, after those added before it.
    static void On(Phase phase, Action system);
    /// Raised after the components have heard of a pause or of quitting: the moment to get data onto the disk.
    static Multicast<>& OnSuspend();

    /// Asks whoever drives the engine to end the run after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    static bool IsQuitting();

private:
    bool paused = false;
};

}  // namespace engine
