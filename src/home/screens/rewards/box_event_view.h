#pragma once

#include "app/windows/ui_window.h"
#include "engine/localization/term.h"
#include "home/screens/widgets/ad_buttons.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

/// Offers one reward from its list, picked anew each time, for a video or a few diamonds.
class BoxEventView : public UIWindow {
public:
    struct reward {
        static void Describe(engine::Type<reward>& type);

        fendrake::RewardType RewardType{};
        int value = 0;
        Term message;
    };

    static void Describe(engine::Type<BoxEventView>& type);

    void FreeBuy();
    void DiamondBuy();

private:
    void OnCreate() override;
    void OnEnable() override;
    void RandomType();
    std::shared_ptr<RewardData> Offered() const;
    void GetReward();

    Ref<ADBtnStateComponent> stateComponent;
    Ref<ui::Text> mes;
    Ref<ui::Image> icon;
    std::vector<reward> rewardTypes;
    reward nowreward;
};

}  // namespace fendrake
