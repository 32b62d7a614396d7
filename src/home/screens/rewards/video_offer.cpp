/*
 * Gives a video button one click handler that sorts clicks by the button's state, while
 * WatchVideo, called from a window's own action, reports the click and asks for the video.
 */
#include "home/screens/rewards/video_offer.h"

#include "services/ads/ad_interface.h"

namespace fendrake {

using BtnState = ADBtnStateComponent::BtnState;

void OfferVideo(ADBtnStateComponent& button, std::string eventName, Action onReady, Action onGuide) {
    button.eventName = std::move(eventName);
    button.onClickBtn = [&button, onReady, onGuide](BtnState state) {
        if (state == BtnState::NoAD) {
            OnClickNoAds(button);
        } else {
            (state == BtnState::Ready ? onReady : onGuide)();
        }
        button.RefreshStatus();
    };
}

void OnClickNoAds(const ADBtnStateComponent& button) {
    ReportVideoButton(button.eventName, "UNClick");
}

void WatchVideo(ADBtnStateComponent& button, Action onPaid, std::string_view placement) {
    // The state is looked up afresh here and decides only the report; the video is asked for in
    // either case.
    if (button.RefreshStatus() == BtnState::Ready) {
        ReportVideoButton(button.eventName, "Click");
    }
    ADInterface::ShowRewardedVideo(placement.empty() ? button.eventName : placement, std::move(onPaid));
}

}  // namespace fendrake
