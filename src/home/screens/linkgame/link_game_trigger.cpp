/*
 * Shows an invitation with a countdown and sends on a yes or a no. OnLinkGameOpen fills the bar
 * and the timer, Update runs them down except during the tutorial, and Answer hides the banner,
 * which also halts the countdown.
 */
#include "home/screens/linkgame/link_game_trigger.h"

#include "engine/platform/device.h"
#include "engine/routine/time.h"
#include "engine/ui/slider.h"
#include "home/guide/guide_view.h"

namespace fendrake {
namespace {

constexpr float kSecondsToAnswer = 15;

}  // namespace

void LinkGameTrigger::Describe(Type<LinkGameTrigger>& type) {
    using Self = LinkGameTrigger;
    type.Extends<UIBehaviour>().Field("banner", &Self::banner).Field("slider", &Self::slider);
    type.Action("OnClickStart", &Self::OnClickStart).Action("OnClikNot", &Self::OnClikNot);
    type.Listen(GameEvent::OnLinkGameOpen, "OnLinkGameOpen", &Self::OnLinkGameOpen);
}

void LinkGameTrigger::OnLinkGameOpen() {
    banner->SetActive(true);
    slider->SetValue(1);
    timer = kSecondsToAnswer;
    Haptics::Play(Haptics::Pattern::Pulse);
}

void LinkGameTrigger::Update() {
    if (!banner->IsActiveSelf() || GuideView::IsGuiding()) {
        return;
    }
    if (timer < 0) {
        OnClikNot();
    } else {
        // Drawn before the time is taken off, so the bar never gets a negative value; 7.5 seconds
        // left give 0.5.
        slider->SetValue(timer / kSecondsToAnswer);
        timer -= Time::Delta();
    }
}

void LinkGameTrigger::Answer(InputEvent answer) {
    banner->SetActive(false);
    Dispatch(answer);
}

}  // namespace fendrake
