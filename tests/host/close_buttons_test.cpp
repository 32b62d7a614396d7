/*
 * Opens each kind of window in turn, except None and Main, and checks that at most one close
 * button shows on the window and the top bar together. Buttons are told apart by the sprite of
 * their icon, and the paths of those found are printed when a window has too many.
 */
#include "app/windows/ui_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "host/home/home_screen_test.h"

namespace fendrake {
namespace {

using CloseButtons = HomeScreenTest;

/// Drawn with the kit's cross, which also serves to take an item out of a slot.
bool IsCloseButton(const ui::Button& button) {
    // A button without an Icon child, or with an icon that carries no image, ends up with an empty
    // picture and does not count.
    const Ref<SceneObject> icon = button.Owner().Find("Icon");
    const Ref<ui::Image> picture = icon ? icon->GetComponent<ui::Image>() : Ref<ui::Image>();
    return picture && picture->sprite == Resources::Load<Sprite>("Sprites/Kit/cross") &&
           button.Owner().Name() != "Remove";
}

/// The shown close buttons of the window and of the top bar above it.
std::vector<std::string> ShownCloseButtons(const UIWindow& window) {
    std::vector<std::string> shown;
    std::vector<Ref<SceneObject>> roots{window.Owner()};
    // Without a top bar in the scene, only the window's own buttons are counted.
    if (const Ref<SceneObject> bar = Scene::Find("TopBar")) {
        roots.push_back(bar);
    }
    for (const Ref<SceneObject>& root : roots) {
        for (const Ref<ui::Button>& button : root->GetComponentsInChildren<ui::Button>()) {
            if (IsCloseButton(*button)) {
                shown.push_back(button->Owner().Path());
            }
        }
    }
    return shown;
}

TEST_F(CloseButtons, EveryWindowShowsAtMostOne) {
    for (const WindowType type : EnumValues<WindowType>()) {
        if (type == WindowType::None || type == WindowType::Main) {
            continue;
        }
        const Ref<UIWindow> window = UIManager::Instance()->ShowView(type);
        ASSERT_TRUE(window) << EnumName(type);
        RunSeconds(0.5f);
        EXPECT_LE(ShownCloseButtons(*window).size(), 1u)
            << EnumName(type) << ": " << fmt::to_string(fmt::join(ShownCloseButtons(*window), ", "));
        UIManager::Instance()->CloseView(window);
        // Going home between windows keeps what one of them opened or changed in the bar from
        // being counted with the next.
        UIManager::Instance()->GoHome();
        RunSeconds(0.3f);
    }
}

}  // namespace
}  // namespace fendrake
