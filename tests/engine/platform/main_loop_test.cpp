#include "engine/platform/main_loop.h"

#include <SDL.h>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A loop in a window of its own, which leaves the drawing to the tests' shared context.
class MainLoopTest : public EngineTest {
protected:
    MainLoopTest() : previous(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()) {}
    ~MainLoopTest() override {
        if (previous.first) {
            SDL_GL_MakeCurrent(previous.first, previous.second);
        }
    }

    /// Runs a game that keeps the screen on through these changes of the window, until it quits at the next frame.
    void RunThrough(std::initializer_list<SDL_WindowEventID> changes) {
        RestartEngine();
        Platform::Current().screenNeverSleeps = true;
        MainLoop loop(*runningEngine, window);
        Platform::Current().drawing = false;
        for (const SDL_WindowEventID change : changes) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = change;
            SDL_PushEvent(&event);
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        loop.Run();
    }

    std::pair<SDL_Window*, SDL_GLContext> previous;
    Window window{{.size = glm::ivec2(16), .headless = true}};
};

TEST_F(MainLoopTest, KeepsTheScreenOnOnlyWhileThePlayerIsAtTheGame) {
    struct Case {
        std::string_view what;
        std::initializer_list<SDL_WindowEventID> changes;
        bool isKeptOn;
    };
    const std::initializer_list<Case> cases{
        {"in front", {SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        {"minimised", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, false},
        {"minimised and said to be restored",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         false},
        {"behind another window", {SDL_WINDOWEVENT_FOCUS_LOST}, false},
        {"back in front",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         true},
    };
    for (const Case& one : cases) {
        RunThrough(one.changes);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_FALSE, one.isKeptOn) << one.what;
    }
}

}  // namespace
}  // namespace engine
