// The yardstick for the game's start and memory: it opens the game's OpenGL window at the same size, shows one cleared
// frame, reports, and quits. `--frames N` keeps it open for that many frames.
#include <chrono>
#include <cstdlib>
#include <string_view>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/platform/window.h"

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    const int frames = argc == 3 && std::string_view(argv[1]) == "--frames" ? std::atoi(argv[2]) : 1;
    engine::Window window({.title = "Fendrake", .size = glm::ivec2{540, 960}});
    for (int frame = 0; frame < frames; ++frame) {
        glClearColor(1, 0.95f, 0.86f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.Present();
        if (frame == 0) {
            fmt::print("first frame after {:.1f} ms\n",
                       std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
}
