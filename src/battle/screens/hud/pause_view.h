#pragma once

#include "app/windows/ui_window.h"

namespace fendrake {

/// Lets the player go on with the paused battle, or give it up.
class UIVolleronPauseView : public UIWindow {
public:
    static void Describe(engine::Type<UIVolleronPauseView>& type);

    void OnShow() override;
    void Resume();

private:
    void BackHome();
};

}  // namespace fendrake
