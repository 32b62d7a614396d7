#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// The end of a lost battle: home with what was collected, or a video for another try without it.
class DefeatWindow : public UIWindow {
public:
    static void Describe(engine::Type<DefeatWindow>& type);

    void OnShow() override;

private:
    virtual void OnDefeat() {}
    virtual void OnPaid(double /*gold*/) {}
    virtual void Restart() = 0;

    void BackHome();
    void Retry();
    /// Also when a video ends without paying, as the window hides while it plays.
    void ShowContent();
    void SetContentActive(bool isActive);

    Ref<SceneObject> reTryBtn;
};

class UIVolleronLevelFailView : public DefeatWindow {
public:
    static void Describe(engine::Type<UIVolleronLevelFailView>& type);

private:
    void OnDefeat() override;
    void Restart() override;

    Ref<ui::Text> LevelIndex;
    Ref<ui::Text> Progress;
};

/// For the endless mode and the challenge.
class UIVolleronEndlessFailView : public DefeatWindow {
    void OnPaid(double gold) override;
    void Restart() override;
};

}  // namespace fendrake
