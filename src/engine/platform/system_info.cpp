/*
 * Gathers facts about the machine from uname, SDL, OpenGL and the text files that Linux keeps
 * under /sys and /proc. A source that fails leaves its fields empty or 0 and does not stop the
 * others. The graphics facts need a current OpenGL window, the same one that ToggleFullScreen acts
 * on. The last two functions tune the heap of the C library.
 */
#include "engine/platform/system_info.h"

#include <fstream>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// The file's first line that begins with `label`, from after the colon behind that.
std::string ReadFact(const std::string& file, std::string_view label = {}) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // Every line starts with an empty label, so without one the first line is taken whole.
        // With "model name", the line "model name : X" gives "X". A file that cannot be opened
        // yields no lines.
        if (line.starts_with(label)) {
            return std::string(Trim(std::string_view(line).substr(label.empty() ? 0 : line.find(':') + 1)));
        }
    }
    return {};
}

std::string GraphicsFact(GLenum name) {
    const GLubyte* fact = glGetString(name);
    // OpenGL returns null on an error, and a std::string must not be made from null.
    return fact ? reinterpret_cast<const char*>(fact) : "";
}

void ReadWindowFacts(SystemInfo& info, SDL_Window& window) {
    const std::string card = "/sys/class/drm/card0/device/";
    info.graphicsDevice = GraphicsFact(GL_RENDERER);
    info.graphicsInterface = GraphicsFact(GL_VERSION);
    info.graphicsVendor = GraphicsFact(GL_VENDOR);
    info.graphicsDeviceId = ReadFact(card + "device");
    info.graphicsVendorId = ReadFact(card + "vendor");
    // The file counts bytes: 8589934592 becomes 8192. That is too large for an int, hence the
    // double.
    info.graphicsMegabytes =
        Truncate(ParseNumber<double>(ReadFact(card + "mem_info_vram_total")).value_or(0) / (1 << 20));

    const int display = SDL_GetWindowDisplayIndex(&window);
    SDL_GetDisplayDPI(display, &info.dpi, nullptr, nullptr);
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        info.resolution = {mode.w, mode.h};
        info.refreshRate = mode.refresh_rate;
    }
}

}  // namespace

SystemInfo SystemInfo::Read() {
    SystemInfo info;
    if (utsname system; uname(&system) == 0) {
        info.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
        info.deviceName = system.nodename;
    }
    info.deviceModel = ReadFact("/sys/devices/virtual/dmi/id/product_name");
    info.processorType = ReadFact("/proc/cpuinfo", "model name");
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    info.memoryMegabytes = SDL_GetSystemRAM();
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        ReadWindowFacts(info, *window);
    }
    return info;
}

void ToggleFullScreen() {
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test recognises both kinds of
        // full screen.
        const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void TrimMemory() {
    malloc_trim(0);
}

void ReturnLargeBlocksAtOnce() {
    // A fixed threshold also fixes the one for trimming the top of the heap.
    constexpr int kLargeBlock = 128 * 1024;
    // Affects later allocations only, so it belongs before the large ones.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace engine
