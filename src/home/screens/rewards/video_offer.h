#pragma once

#include "home/screens/widgets/ad_buttons.h"

// What the reward windows' video buttons have in common.
namespace fendrake {

/// Names the button's placement and has it answer its clicks. Without a video, a click is only reported.
void OfferVideo(ADBtnStateComponent& button, std::string eventName, Action onReady, Action onGuide = {});
void OnClickNoAds(const ADBtnStateComponent& button);
/// Plays the video, by default under the button's own name, and refreshes the button once it has paid. The click is
/// reported only when the button, checked again, finds a video ready.
void WatchVideo(ADBtnStateComponent& button, Action onPaid, std::string_view placement = {});

}  // namespace fendrake
