#include "engine/platform/main_loop.h"

#include <deque>

#include <SDL.h>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "support/interface_test.h"

namespace engine {
namespace {

constexpr glm::ivec2 kWindowSize{540, 960};

/// A window of the tests' screen size, which gives the drawing back to the tests' shared context when it goes.
struct OwnWindow {
    OwnWindow() : previous(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()) {}
    ~OwnWindow() {
        if (previous.first) {
            SDL_GL_MakeCurrent(previous.first, previous.second);
        }
    }

    std::pair<SDL_Window*, SDL_GLContext> previous;
    Window window{{.size = kWindowSize, .headless = true}};
};

class MainLoopTest : public EngineTest {
protected:
    /// Runs a game that keeps the screen on through these changes of the window, until it quits at the next frame.
    void RunThrough(std::initializer_list<SDL_WindowEventID> changes) {
        RestartEngine();
        Platform::Current().screenNeverSleeps = true;
        MainLoop loop(*runningEngine, own.window);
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

    OwnWindow own;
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

/// Gives SDL the events of one frame at a time, as a touch screen would, and closes the window after the last.
struct Hand : Component {
    void Update() override {
        if (frames.empty()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return;
        }
        for (SDL_Event& event : frames.front()) {
            SDL_PushEvent(&event);
        }
        frames.pop_front();
    }

    std::deque<std::vector<SDL_Event>> frames;
};

class TouchTest : public InterfaceTest {
protected:
    TouchTest() { TypeRegistry::Current().Add<Hand>(); }

    /// At a canvas point. SDL makes the mouse of the first finger only, and `asMouse` adds what it makes.
    static std::vector<SDL_Event> Finger(SDL_EventType type, SDL_FingerID id, Vec2 point, bool asMouse) {
        const Vec2 screen = ToScreen(point);
        SDL_Event touch{};
        touch.tfinger = {type, 0, 1, id, screen.x / kWindowSize.x, 1 - screen.y / kWindowSize.y, 0, 0, 1, 0};
        std::vector<SDL_Event> events{touch};
        if (asMouse && type != SDL_FINGERMOTION) {
            const bool isDown = type == SDL_FINGERDOWN;
            SDL_Event mouse{};
            mouse.button.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            mouse.button.which = SDL_TOUCH_MOUSEID;
            mouse.button.button = SDL_BUTTON_LEFT;
            mouse.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
            mouse.button.x = static_cast<Sint32>(screen.x);
            mouse.button.y = static_cast<Sint32>(kWindowSize.y - screen.y);
            events.push_back(mouse);
        }
        return events;
    }

    void Play(std::deque<std::vector<SDL_Event>> frames) {
        SceneObject::Create("Hand")->AddComponent<Hand>()->frames = std::move(frames);
        MainLoop loop(*runningEngine, own.window);
        Platform::Current().drawing = false;
        loop.Run();
    }

    OwnWindow own;
};

// The thumb that steered still rests on the screen when the other finger taps the button that came up.
TEST_F(TouchTest, ATapIsSeenWhileAnotherFingerRests) {
    Show(R"(<Object name="Retry" size="200"><Image/><Button/></Object>)");
    int clicks = 0;
    Find<ui::Button>("Retry")->onClick += {this, [&clicks] { ++clicks; }};
    const Vec2 board{0, -300};
    Play({Finger(SDL_FINGERDOWN, 1, board, true),
          Finger(SDL_FINGERMOTION, 1, board + Vec2(30, 0), true),
          Finger(SDL_FINGERDOWN, 2, {}, false),
          {},
          Finger(SDL_FINGERUP, 2, {}, false),
          {},
          Finger(SDL_FINGERUP, 1, board, true),
          {}});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
