/*
 * Declares the two offers that trade diamonds for a boost; their handlers are private and reached
 * through the actions that Describe registers by name.
 */
#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Sells the heart boost.
class HeartBuffView : public Component {
public:
    static void Describe(Type<HeartBuffView>& type);

private:
    void Start() override;
    void BuyByDiamond();
    void BuyByVideo() {}

    Ref<ui::Text> diamond_lab;
};

/// Sells the earnings boost.
class EarningEventView : public UIWindow {
public:
    static void Describe(engine::Type<EarningEventView>& type);

private:
    void DiamondBuy();
    void FreeBuy() {}
    void GetReward();
};

}  // namespace fendrake
