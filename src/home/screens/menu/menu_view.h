#pragma once

#include "app/windows/ui_panel.h"

namespace fendrake {

/// The menu, all of whose tabs are open from the start.
class MenuView : public UIPanel {};

/// Shows a dot while today's sign-in waits.
class UIMenuView : public UIWindow {
public:
    static void Describe(engine::Type<UIMenuView>& type);

private:
    void OnCreate() override;
    void Warn() { Warning1->SetActive(true); }
    void CloseWarn() { Warning1->SetActive(false); }

    Ref<SceneObject> Warning1;
};

}  // namespace fendrake
