/*
 * Boots the game for the home screen tests and offers lookups that pass over what is switched off.
 * StartGame registers types and connects services before it loads the scene, then waits for the
 * window manager.
 */
#include "host/home/home_screen_test.h"

#include "app/app_hooks.h"
#include "app/windows/ui_manager.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/text.h"
#include "framework/core/runtime/main_thread_dispatcher.h"
#include "host/types.h"
#include "services/services.h"

namespace fendrake {

namespace {

// Searches depth first for the names in order; levels between them may be skipped, so "Shop/Buy"
// also finds Shop, Panel, Buy(Clone). The shortened span is local to the call, so siblings still
// look for the full rest. The list must not be empty, since front() is read unchecked.
Ref<SceneObject> VisibleBelow(SceneObject& object, std::span<const std::string_view> names) {
    if (!object.IsActive()) {
        return {};
    }
    if (object.Name() == names.front() || object.Name() == fmt::format("{}(Clone)", names.front())) {
        if (names.size() == 1) {
            return object;
        }
        names = names.subspan(1);
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (const Ref<SceneObject> found = VisibleBelow(*child, names)) {
            return found;
        }
    }
    return {};
}

}  // namespace

void HomeScreenTest::SetUp() {
    StartGame();
}

void HomeScreenTest::StartGame() {
    RegisterGameTypes(TypeRegistry::Current());
    Zanvo::MainThreadDispatcher::Init();
    ConnectServices();
    GameSetting::Current().openGuide = false;
    Scene::Load("Start");
    // Gives up after 600 frames without failing by itself.
    for (int frame = 0; frame < 600 && !UIManager::Instance(); ++frame) {
        RunFrames();
    }
    RunSeconds(2);
}

std::string HomeScreenTest::TextOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Ref<ui::Text>& text : object.GetComponentsInChildren<ui::Text>()) {
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
            texts.push_back(text->GetText());
        }
    }
    return fmt::to_string(fmt::join(texts, " "));
}

Ref<SceneObject> HomeScreenTest::Visible(SceneObject& root, std::string_view names) {
    // The temporary that Split returns lives until the call ends, so the span over it stays valid
    // throughout the recursion.
    return VisibleBelow(root, Split(names, '/'));
}

}  // namespace fendrake
