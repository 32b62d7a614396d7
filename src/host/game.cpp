/*
 * Readies everything a scene relies on in the constructor, from preferences and types to the hooks
 * between modules, and loads a scene only in Start.
 */
#include "host/game.h"

#include "engine/platform/preferences.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "framework/core/runtime/main_thread_dispatcher.h"
#include "framework/ui/render/ui_grey.h"
#include "home/guide/guide_types.h"
#include "host/battle_wiring.h"
#include "host/types.h"
#include "services/services.h"

namespace fendrake {

Game::Game(Platform platform) : Engine(std::move(platform)) {
    Preferences::Open();
    RegisterGameTypes(TypeRegistry::Current());
    Zanvo::MainThreadDispatcher::Init();
    // Runs after every scene load, not just the first.
    Scene::OnLoaded() += [](const std::string&) { Zanvo::UIGrey::Init(); };
    ConnectServices();
    ConnectGuide();
    ConnectBattle();
}

void Game::Start(std::string_view scene) {
    Scene::Load(scene);
}

}  // namespace fendrake
