#pragma once

#include "app/windows/ui_manager.h"
#include "home/screens/widgets/ad_buttons.h"

namespace fendrake {

/// Offers what the shop earned while the game was away: doubled for a video, or tripled for diamonds.
class OffLineRewardView : public UIWindow {
public:
    static void Describe(engine::Type<OffLineRewardView>& type);

    void RefreshView() override;
    void OnClickFreeBuy();
    void OnClickNoAds();
    /// Closes even when the diamonds are too few; the amount then stays stored.
    void OnClickDiamondBuy();

private:
    void OnCreate() override;
    void OnClickVideo(ADBtnStateComponent::BtnState state);
    void OnVideoWatched();

    Ref<ui::Text> reward;
    Ref<ADBtnStateComponent> aDBtnState;
};

/// Opens that window at the start, and on coming back from a pause.
class OffLineRewardViewCtrl : public UIController {
public:
    static void Describe(Type<OffLineRewardViewCtrl>& type);

    OffLineRewardViewCtrl();

    void OnOffLineReward();
};

}  // namespace fendrake
