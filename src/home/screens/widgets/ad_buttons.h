#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// A video button in up to three looks, of which it shows the one that fits. It needs those for Ready and NoAD.
class ADBtnStateComponent : public GameBehaviour {
public:
    NAMED_MEMBER_ENUM(BtnState, Guide, Ready, NoAD);

    static void Describe(Type<ADBtnStateComponent>& type);

    BtnState State() const { return _state; }
    void SetState(BtnState state);
    BtnState RefreshStatus();

    /// The placement, for analytics.
    std::string eventName;
    OrderedMap<BtnState, Ref<ui::Button>> buttons;
    /// Offers the Guide button outside the tutorial too.
    bool IsGuide = false;
    /// Asked in place of the advert service.
    Delegate<bool()> IsVideoReady;
    Delegate<void(BtnState)> onClickBtn;
    Delegate<void(BtnState)> OnStateChange;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// On any news of the adverts, the windows or the tutorial.
    void RewardVideoLoad() { RefreshStatus(); }
    BtnState FittingState() const;

    BtnState _state = BtnState::Guide;
};

/// Shows its object only while a video is ready, or only while none is.
class AdButtonState : public GameBehaviour {
public:
    static void Describe(Type<AdButtonState>& type);

    void UpdateState();

    bool activeOnReady = true;

private:
    void OnCreate() override;
};

/// The analytics event of a video button that has no details to add. `state` is "Click", "Ready" or one of their
/// opposites, "UNClick" and "UNReady".
void ReportVideoButton(std::string_view placement, std::string_view state);

}  // namespace fendrake
