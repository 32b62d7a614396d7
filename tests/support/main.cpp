/*
 * Runs all tests on SDL's offscreen video and dummy audio drivers, without the log being printed.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetPrinting(false);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
