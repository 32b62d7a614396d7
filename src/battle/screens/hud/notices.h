#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace engine {
class Animator;
}

// The banners that cross a battle. They let the pointer through.
namespace fendrake {

class UIVolleronWaveStartView : public UIWindow {
public:
    static void Describe(engine::Type<UIVolleronWaveStartView>& type);

private:
    void OnWaveStart(int wave);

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
