#include "engine/engine.h"

#include "engine/core/log.h"

namespace engine {

Engine::Engine(Platform platform) {
    detail::OpenStates();
    Log::SetEnabled(true);
    Platform::Current() = std::move(platform);
}

Engine::~Engine() {
    detail::DestroyStates();
}

}  // namespace engine

void engine::Engine::Tick(float seconds) {
    Platform::Current().clock->OnFrame(FromSeconds(seconds));
}
