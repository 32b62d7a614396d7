#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace engine {
class Animator;
}

// The banners that cross a battle. They let the pointer through.
namespace fendrake {

/// Shows nothing until the battle names the wave that begins.
class UIVolleronWaveStartView : public UIWindow {
public:
    static void Describe(engine::Type<UIVolleronWaveStartView>& type);

    void OnClose() override;

private:
    void OnWaveStart(int wave);
    SceneObject& Ribbon() const;

    Ref<ui::Text> WaveStartText;
};

/// Closes by itself.
class UIVolleronBossAriseView : public UIWindow {
public:
    static void Describe(engine::Type<UIVolleronBossAriseView>& type);

    void OnShow() override;

private:
    Ref<Animator> ani;
};

class UIVolleronLastBallView : public UIWindow {};

}  // namespace fendrake
