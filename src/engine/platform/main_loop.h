#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"

union SDL_Event;

namespace engine {

class Window;

/// Joins an engine to a real window: input, sound, links, pause while minimised, the screen saver, and the pace of the
/// frames.
class MainLoop : public Object {
public:
    /// Make it before the first scene loads, so that the scene has sound and knows the screen.
    MainLoop(Engine& engine, Window& window);

    /// Returns once the window is closed, the game asks to quit, or the process is told to end.
    void Run();

private:
    void HandleEvent(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindowChange(int change);
    void SetInBackground(bool inBackground);
    void RunFrame();

    Engine& engine;
    Window& window;
    FramePacer pacer;
    /// The screen stays on only while the player is at the game.
    bool hasFocus = true;
    /// The one that moves the pointer, while it is down.
    std::optional<std::int64_t> finger;
};

}  // namespace engine
