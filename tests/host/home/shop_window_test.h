#pragma once

#include "app/windows/ui_manager.h"
#include "host/home/home_screen_test.h"
#include "shop/purse/state_model.h"
#include "shop/table/element.h"

namespace fendrake {

/// The real rules and windows over a bare home screen, with an empty table, worked through the pointer.
class ShopWindowTest : public HomeScreenTest {
protected:
    void SetUp() override;

    static StateModel& Purse() { return GetModel<StateModel>(); }
    static WindowType Current() { return UIManager::CurrentWindowType(); }
    /// On the first free slot.
    static Element& Place(int level);
    /// As though that level had been reached and announced some time ago.
    static void SetProgress(int snackLevel, int shopLevel);

    void Open(WindowType window, std::string_view tab = {});
    /// In the current window.
    static Ref<SceneObject> Visible(std::string_view names);
    /// Every visible text on and below it, with blanks between them.
    static std::string TextOf(std::string_view names);
    /// Taps it, and lets what follows settle.
    void Click(std::string_view names);
    void WatchVideo();
    /// In both languages.
    void ExpectPresentable();
};

}  // namespace fendrake
