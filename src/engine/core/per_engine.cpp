#include "engine/core/per_engine.h"

#include <stdexcept>
#include <vector>

namespace engine::detail {
namespace {
bool running = false;
constinit std::vector<void (*)()> destroyers;
}  // namespace

void OpenStates() {
    if (running) {
        throw std::logic_error("an engine is running already");
    }
    running = true;
}

void RequireEngine() {
    if (!running) {
        throw std::logic_error("no engine is running");
    }
}

void AdoptState(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void DestroyStates() {
    // A destructor may bring back a piece of state that is gone already; that one then goes next.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
    running = false;
}

}  // namespace engine::detail
