#pragma once

#include <deque>

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

/// Shows rewards one after another, and offers to double coins and diamonds for a video.
class RewardConfirmView : public UIWindow {
public:
    using Reward = std::shared_ptr<RewardData>;

    static void Describe(engine::Type<RewardConfirmView>& type);

    /// Snacks and slots show themselves on the table, and are passed over.
    void OnGetReward(Reward gained);
    void SetData(Reward gained) { OnGetReward(std::move(gained)); }
    void OnConfirm();
    void Close() override { OnConfirm(); }
    void DoubleReward();

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowNextReward();
    void ShowReward(bool doubled);
    bool IsCurrency() const;

    Ref<ui::Text> desText;
    Ref<ui::Image> icon1;
    Ref<ui::Image> icon2;
    /// Between the two pictures of a doubled reward, which stand this far to either side.
    Ref<SceneObject> addText;
    float doubledOffset = 160;
    Ref<SceneObject> normalBtn;
    Ref<SceneObject> freeBtn;
    Ref<SceneObject> noAdBtn;

    /// Where `normalBtn` stands beside the video button.
    Vec3 besideVideo{};
    Reward reward;
    std::deque<Reward> rewards;
    bool isShowing = false;
};

}  // namespace fendrake
