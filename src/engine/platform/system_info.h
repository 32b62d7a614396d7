#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// Facts about the machine, for developers. What it will not tell stays empty, or 0.
struct SystemInfo {
    /// Those of the graphics and the display are known only while there is a window.
    static SystemInfo Read();

    std::string operatingSystem;
    std::string deviceName;
    std::string deviceModel;
    std::string processorType;
    int processorCount = 0;
    int memoryMegabytes = 0;

    std::string graphicsDevice;
    std::string graphicsInterface;
    std::string graphicsVendor;
    std::string graphicsDeviceId;
    std::string graphicsVendorId;
    int graphicsMegabytes = 0;

    float dpi = 0;
    glm::ivec2 resolution{};
    int refreshRate = 0;
};

/// Switches the window, if there is one, to or from the whole display.
void ToggleFullScreen();
/// Hands memory that is no longer in use back to the system.
void TrimMemory();
/// Makes the heap hand large blocks back to the system as soon as they are freed. Without it the C library raises its
/// threshold for that after the first large block it frees, and the pictures rasterised and uploaded on the way to a
/// screen stay resident long after they are gone: 110 MB of a run through every window.
void ReturnLargeBlocksAtOnce();

}  // namespace engine
