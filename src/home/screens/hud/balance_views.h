#pragma once

#include "app/audio/audio_manager.h"
#include "app/windows/view.h"
#include "engine/ui/forward.h"
#include "shop/rewards/reward_model.h"

namespace fendrake {

class CollectCoinsAnimtor;

/// Shows a balance. With a collecting animation it also pays the rewards of its kind, once their coins have flown in.
class BalanceView : public View {
public:
    static void Describe(Type<BalanceView>& type);

protected:
    BalanceView(RewardType currency, AudioManager::Clip jingle) : currency(currency), jingle(jingle) {}

    void OnValueUpdate();
    void PayRewards();

private:
    virtual std::string Balance() const = 0;

    void OnCreate() override;
    void OnConfirmReward(const RewardData& reward);
    void PlayAnim();

    const RewardType currency;
    const AudioManager::Clip jingle;
    Ref<ui::Text> text;
    Ref<TweenAnimation> tween;
    Ref<CollectCoinsAnimtor> collectCoinsAnimtor;
};

class MoneyView : public BalanceView {
public:
    static void Describe(Type<MoneyView>& type);

    MoneyView() : BalanceView(RewardType::Glod, AudioManager::Clip::获得金币) {}

private:
    std::string Balance() const override;
};

class DiamondView : public BalanceView {
public:
    static void Describe(Type<DiamondView>& type);

    DiamondView() : BalanceView(RewardType::Dimond, AudioManager::Clip::获得钻石) {}

private:
    std::string Balance() const override;
};

/// Shows the income a second.
class EarningView : public GameBehaviour {
public:
    static void Describe(Type<EarningView>& type);

private:
    void Start() override { UpdateView(); }
    void UpdateView();

    Ref<ui::Text> text;
};

/// Shows the shop level's earning rate.
class EarningsRateView : public GameBehaviour {
public:
    static void Describe(Type<EarningsRateView>& type);

private:
    void Start() override { OnValueUpdate(); }
    void OnValueUpdate();

    Ref<ui::Text> text;
};

/// Binds a handler to every event that can change the income.
template <class T>
void ListenToIncome(Type<T>& type, std::string_view name, Method handler) {
    type.Listen(GameEvent::OnShelfSlotUpdate, name, handler).Listen(ShopEvent::OnShopLevelUp, name, handler);
    type.Listen(TechnologyEvent::OnCurLevelUpdate, name, handler).template ListenAll<BuffEvent>(name, handler);
}

}  // namespace fendrake
