#pragma once

#include "app/model/trigger_value.h"
#include "app/windows/ui_window.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

/// The online reward: some income for every few minutes spent in the game.
class RewardView : public UIWindow {
public:
    static constexpr int kClaimsPerDay = 20;
    static constexpr std::chrono::minutes kInterval{2};

    static void Describe(engine::Type<RewardView>& type);
    /// Before a video multiplies it.
    static double Amount();

    void OnShow() override;
    void OnClickGet() { Claim(1); }
    void OnClickFree();

    TriggerValue<double> rewardcoins;

private:
    void OnCreate() override;
    void Update() override;
    void Claim(int factor);
    void TimeRun();

    Ref<ui::Text> reward;
    Ref<ui::Text> time;
    Ref<ui::Text> rewardcount;
    Ref<SceneObject> button;
    Ref<ADBtnStateComponent> aDBtnState;
};

}  // namespace fendrake
