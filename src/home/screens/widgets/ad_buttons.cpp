/*
 * Switches a video offer between its looks, so that one button of the set is on and the others are
 * off. Advert, window and tutorial events all end in RefreshStatus, which takes the look from
 * FittingState, stores it through SetState and then sets the buttons. Clicks leave through
 * onClickBtn with the look they belong to. A simpler component turns its whole object on or off by
 * the same advert readiness.
 */
#include "home/screens/widgets/ad_buttons.h"

#include "app/app_hooks.h"
#include "engine/ui/button.h"
#include "services/ads/ad_interface.h"
#include "services/analytics/analysis_manager.h"

namespace fendrake {

void ReportVideoButton(std::string_view placement, std::string_view state) {
    Zanvo::AnalysisManager::Instance().Event("RewardVideo",
                                             {"Type", placement, "State", state, "Skill", "null", "Level", 0});
}

void ADBtnStateComponent::Describe(Type<ADBtnStateComponent>& type) {
    using Self = ADBtnStateComponent;
    type.Extends<GameBehaviour>().Field("eventName", &Self::eventName).Field("buttons", &Self::buttons);
    type.Field("IsGuide", &Self::IsGuide);
    type.ListenAll<ADInterface::Event>("RewardVideoLoad", &Self::RewardVideoLoad)
        .Listen(UIEvent::OnOpenUI, "RewardVideoLoad", &Self::RewardVideoLoad);
    type.Listen(GuideEvent::OnGuideStart, "RewardVideoLoad", &Self::RewardVideoLoad)
        .Listen(GuideEvent::OnGuideEnd, "RewardVideoLoad", &Self::RewardVideoLoad);
}

void ADBtnStateComponent::OnCreate() {
    GameBehaviour::OnCreate();
    for (const auto& entry : buttons) {
        // The key is copied into the handler, because the loop's reference to the entry is gone by
        // the time of a click.
        entry.second->onClick += {this, [this, state = entry.first] { onClickBtn(state); }};
    }
}

void ADBtnStateComponent::OnEnable() {
    GameBehaviour::OnEnable();
    const BtnState state = RefreshStatus();
    // The revive window and the development panel report their offers themselves.
    const bool isReportedElsewhere = eventName == "Continue" || eventName == "DevelopUp";
    if (!eventName.empty() && !isReportedElsewhere && state != BtnState::Guide) {
        ReportVideoButton(eventName, state == BtnState::Ready ? "Ready" : "UNReady");
    }
}

void ADBtnStateComponent::SetState(BtnState state) {
    // The new look is stored before the event goes out, so a listener that asks State() already
    // gets it. Setting the same look again raises nothing.
    if (std::exchange(_state, state) != state) {
        OnStateChange(state);
    }
}

ADBtnStateComponent::BtnState ADBtnStateComponent::FittingState() const {
    // Without a Guide button a tutorial falls through to the advert's readiness, as choosing Guide
    // then would hide every button.
    if ((IsGuide || AppHooks::Current().isGuiding()) && buttons.contains(BtnState::Guide)) {
        return BtnState::Guide;
    }
    const bool ready = IsVideoReady ? IsVideoReady() : ADInterface::IsRewardedVideoReady();
    return ready ? BtnState::Ready : BtnState::NoAD;
}

ADBtnStateComponent::BtnState ADBtnStateComponent::RefreshStatus() {
    SetState(FittingState());
    // Runs even if the look has not changed: `_state` starts as Guide, so a first refresh to Guide
    // raises no event, yet the buttons still have to be set.
    for (const auto& [state, button] : buttons) {
        button->Owner().SetActive(state == _state);
    }
    return _state;
}

void AdButtonState::Describe(Type<AdButtonState>& type) {
    type.Extends<GameBehaviour>().Field("activeOnReady", &AdButtonState::activeOnReady);
    type.ListenAll<ADInterface::Event>("UpdateState", &AdButtonState::UpdateState);
}

void AdButtonState::OnCreate() {
    GameBehaviour::OnCreate();
    UpdateState();
}

void AdButtonState::UpdateState() {
    Owner().SetActive(ADInterface::IsRewardedVideoReady() == activeOnReady);
}

}  // namespace fendrake
