#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3 context, which is current while it lives. It must outlive the engine that draws in it.
class Window {
public:
    struct Options {
        std::string title;
        /// Without one, the tallest portrait window that suits the desktop.
        std::optional<glm::ivec2> size;
        /// Draws into memory, and needs no display.
        bool headless = false;
    };

    /// Throws, with a line fit for the player, when there is no display or no OpenGL.
    explicit Window(const Options& options);

    /// More than the size asked for on a high-density display.
    glm::ivec2 PixelSize() const;
    /// From the window system's coordinates to pixels from the bottom left corner.
    Vec2 ToPixels(Vec2 windowPoint) const;

    void Present();
    /// Holds the screen saver off, or lets the desktop have it again.
    void KeepScreenOn(bool on);

private:
    struct VideoSystem {
        explicit VideoSystem(bool headless);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool screenKeptOn = false;
};

}  // namespace engine
