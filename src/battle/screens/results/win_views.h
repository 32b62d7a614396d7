#pragma once

#include "app/windows/ui_window.h"
#include "battle/core/effects/fx_board.h"
#include "engine/ui/forward.h"
#include "home/screens/widgets/ad_buttons.h"

namespace engine {
class Sprite;
}

namespace fendrake {

/// A window after a win, with a video that triples the gold and adds diamonds.
class GiftOfferWindow : public UIWindow {
public:
    static void Describe(engine::Type<GiftOfferWindow>& type);

    void Init() override;

protected:
    /// Gives way from the music to the fanfare.
    void Celebrate();
    /// The battle's status has the gift by now.
    virtual void OnGiftPaid() = 0;

    Ref<ADBtnStateComponent> aDBtnState;

private:
    void OnClickVideo(ADBtnStateComponent::BtnState state);
};

/// Offers the gift in its box, ahead of the win window.
class UIVolleronGiftView : public GiftOfferWindow {
public:
    static void Describe(engine::Type<UIVolleronGiftView>& type);

    void OnShow() override;
    void OnClose() override { sparkles.Release(); }

private:
    void OnGiftPaid() override;
    Routine Unwrap();
    void Refuse() { GoOn(false); }
    void GoOn(bool isGiftGet);

    Ref<SceneObject> BtnRefuse;
    Ref<ui::Text> Coin;
    Ref<ui::Text> Diamond;
    Ref<ui::Image> Box;
    Ref<Sprite> BoxClosed;
    Ref<Sprite> BoxOpen;
    Ref<SceneObject> Effect;
    Volleron::HeldFx sparkles;
    RoutineHandle refuseDelay;
};

/// Shows the battle's takings, and pays them on the way home.
class UIVolleronLevelWinView : public GiftOfferWindow {
public:
    static void Describe(engine::Type<UIVolleronLevelWinView>& type);

    void OnShow() override;

    /// The last answer to the gift window; unless it was yes, the gift is offered again here.
    bool IsGiftGet = false;

private:
    void Update() override;
    void OnGiftPaid() override { Leave(true); }
    void Receive() { Leave(false); }
    void Leave(bool isVideo);

    Ref<SceneObject> BtnReceive;
    Ref<ui::Text> GoldText;
    Ref<ui::Text> GifText;
    Ref<ui::Text> DiamondText;
    Ref<SceneObject> Collect;
    Ref<SceneObject> Gift;
    /// The shop's income as the window opened: what it shows is what it pays, though a boost runs out meanwhile.
    double profitPreSecond = 0;
};

}  // namespace fendrake
