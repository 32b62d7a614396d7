#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// A surprise: an earnings boost or gift boxes. Closing takes a little of it, a video or diamonds four times as much.
class RandomRewardView : public UIWindow {
public:
    static void Describe(engine::Type<RandomRewardView>& description);

    std::string_view eventName() const { return type == Offer::Boxes ? "BoxEvent" : "EarningEvent"; }

    void OnShow() override;
    void Close() override { CloseWithReward(1); }
    void OnClickVideoBtn();
    void OnClickBuyBtn();

private:
    enum class Offer { Boost, Boxes };

    void ResetView();
    void ShowBuffReward();
    void ShowBoxReward();
    void CloseWithReward(int portions);

    Ref<ui::Image> buffIcon;
    Ref<ui::Image> boxIcon;
    Ref<SceneObject> buffGroup;
    Ref<SceneObject> boxGroup;
    Offer type = Offer::Boost;
    int level = 0;
};

}  // namespace fendrake
