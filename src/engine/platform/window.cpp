/*
 * Starts SDL's video, opens the window and creates its OpenGL ES 3 context, in the order of
 * Window's members; they are torn down in reverse. A step that fails throws with SDL's own
 * explanation, and what was already built is released. After that the class converts coordinates,
 * presents frames and controls the screen saver.
 */
#include "engine/platform/window.h"

#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver orphans what its globals point to, which would be reported as leaks. Keeping libraries
// loaded does away with those, and hides no leak of ours as a suppression might.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr int kPercentOfDesktop = 90;

// Call it right after the SDL function that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return kUsualSize;
    }
    // A usable height of 1040 gives 936, and a width of 936 * 540 / 960 = 526. Multiplying first
    // matters: 540 / 960 alone would be 0 in integers.
    const int height = desktop.h * kPercentOfDesktop / 100;
    return {height * kUsualSize.x / kUsualSize.y, height};
}

SDL_Window* CreateWindow(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const glm::ivec2 size = options.size.value_or(SizeForDesktop());
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::VideoSystem::VideoSystem(bool headless) {
    // Left to itself, SDL falls back on drawing into memory, and the game would run unseen.
    if (headless) {
        // Overrides even the SDL_VIDEODRIVER environment variable, whereas the default priority
        // below lets that variable win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    }
    // Leaves SIGINT and SIGTERM to the program. Like the driver, the screen saver hint must be set
    // before SDL starts its video.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would otherwise hold the screen saver off from the start, contrary to `screenKeptOn`,
    // which begins as false.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video(options.headless),
      window(CreateWindow(options), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Covers a missing window too, for which no context is tried; SDL's error then tells of the
    // window.
    if (!context) {
        Fail("OpenGL ES 3 is not available");
    }
    if (!options.headless) {
        SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
        // Makes Present wait for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
}

void Window::KeepScreenOn(bool on) {
    // Stores the new state and compares the old one, so repeated calls do not reach SDL.
    if (std::exchange(screenKeptOn, on) == on) {
        return;
    }
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(Vec2 windowPoint) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Aims at the middle of the point. In a 200 by 100 window with 400 by 200 pixels, (0, 0)
    // becomes (1, 199), as y is turned over.
    const Vec2 fraction = (windowPoint + 0.5f) / Vec2(glm::max(size, 1));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
