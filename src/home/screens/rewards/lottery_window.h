#pragma once

#include "app/windows/ui_window.h"
#include "engine/animation/easing.h"
#include "home/screens/widgets/ad_buttons.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

/// The prize on which a draw from 0 to the weights' total falls, taking the weights in turn. A draw on the boundary
/// of two prizes goes to the later one, and one of the whole total to none.
std::optional<std::size_t> PrizeAt(std::span<const float> weights, float draw);

/// The lucky wheel, less its prizes and their layout. A spin is paid for, by a free spin or diamonds, when it ends.
class LotteryWindow : public UIWindow {
public:
    static void Describe(engine::Type<LotteryWindow>& type);

    /// A free spin costs a video too.
    void DrawLottery(bool isFree);
    void UpdateView();

protected:
    struct Prize {
        RewardType type;
        double amount;
        float weight;
        std::string name;
    };

    virtual std::vector<Prize> Prizes() const = 0;
    /// The wheel's angle that puts that prize under the pointer.
    virtual float StopAngle(int prize) const = 0;
    virtual void OnPrizeGranted() {}

    void OnCreate() override;

private:
    void OnEnable() override;
    void Update() override;
    void OnNewDay();
    void StartDraw(bool isFree);
    void SetTurning(bool turning);
    /// Pays for the spin and grants its prize.
    void DrawLottery(const Prize& prize, bool isFree);

    Ref<SceneObject> lightEffect;
    Ref<ui::Button> drawBtn;
    Ref<ADBtnStateComponent> aDBtnState;
    Ref<ui::Text> timesText;
    Ref<ui::Text> diamondText;
    Ref<ui::Text> NextDayText;
    /// Says what the last spin won.
    Ref<ui::Text> prizeText;
    Ref<SceneObject> spin;
    int turns = 6;
    float duration = 5;
    EaseType ease = EaseType::EaseOutSine;

    bool isAnim = false;
    DateTime NextDay;
};

/// Shows its object while there are free spins.
class LotteryRedPoint : public GameBehaviour {
public:
    static void Describe(Type<LotteryRedPoint>& type);

    void UpdateView() { Owner().SetActive(GetModel<RewardModel>().LeftLotteryTimes > 0); }

private:
    void OnCreate() override;
};

}  // namespace fendrake
