/*
 * Puts the game's advert requests through the channel, and turns the channel's reports into bus
 * events and analytics. OnCreate has to run first: it creates the channel and subscribes to it. A
 * request is checked for readiness, recorded as shown, and recorded again as a success or failure
 * when the channel calls back.
 */
#include "services/ads/ad_interface.h"

#include "app/events/events.h"
#include "app/events/game_message_type.h"
#include "app/events/task_event.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analysis_manager.h"

namespace fendrake {

namespace ADManager = Zanvo::ADManager;

Ref<ADInterface> ADInterface::Instance() {
    return PerEngine<Ref<ADInterface>>();
}

void ADInterface::OnCreate() {
    PerEngine<Ref<ADInterface>>() = this;
    // Init creates the channel, so it must come before the dereference of Instance() below.
    ADManager::Init();
    Zanvo::ADChannelBase& channel = *ADManager::Instance();
    channel.OnRewardedVedioShowed += [] { Dispatch(Event::OnRewardOpen); };
    channel.OnRewardedVedioCloseed += [] { Dispatch(Event::OnRewardClose); };
    channel.OnRewardedVideoLoaded += [](bool success) { Dispatch(Event::OnRewardVideoLoad, success); };
}

void ADInterface::ShowRewardedVideo(std::string_view eventName, Action callBack, const Note& mes1, const Note& mes2) {
    // Checked before readiness, which is also false during a showing; otherwise a second tap would
    // tell the player that there is no advert.
    if (IsRewardedVideoShowing()) {
        return;
    }
    if (!IsRewardedVideoReady()) {
        Dispatch(GameEvent::GameMessage, GameMessageType::NoAd);
        return;
    }
    // Owns a copy of the name, since the view may no longer be valid when the video closes.
    const auto send = [name = std::string(eventName), mes1, mes2](EventState state) {
        SendEvent(EventType::RewardVideo, state, name, mes1, mes2);
    };
    send(EventState::Show);
    ADManager::Instance()->ShowRewardedVideo([callBack, send](bool rewarded) {
        if (rewarded) {
            callBack();
            Dispatch(TaskEvent::RewardVideo);
        }
        send(rewarded ? EventState::Success : EventState::Fail);
    });
}

bool ADInterface::IsRewardedVideoReady() {
    // The channel is empty before Init, so that test has to stand first.
    return ADManager::Instance() && !IsRewardedVideoShowing() && ADManager::Instance()->IsRewardedVideoReady();
}

bool ADInterface::IsRewardedVideoShowing() {
    return ADManager::Instance() && ADManager::Instance()->IsRewardedVideoShowing();
}

void ADInterface::ShowInterstitial(std::string_view name, Action callBack) {
    if (!IsInterstitialReady()) {
        return;
    }
    SendEvent(EventType::InterstitialVideo, EventState::Show, name);
    // The name is copied into the callback because it is used after this call has returned.
    ADManager::Instance()->ShowInterstitial([callBack, name = std::string(name)](bool watched) {
        if (watched) {
            callBack();
        }
        SendEvent(EventType::InterstitialVideo, watched ? EventState::Success : EventState::Fail, name);
    });
}

bool ADInterface::IsInterstitialReady() {
    return ADManager::Instance() && ADManager::Instance()->IsInterstitialReady();
}

// Names and values alternate in the list. Without notes, Skill is sent as the text "null" and
// Level as 0, so both keys are present in every event.
void ADInterface::SendEvent(EventType type, EventState state, std::string_view name, const Note& mes1,
                            const Note& mes2) {
    const Zanvo::AnalysisValue level = mes2 ? Zanvo::AnalysisValue(*mes2) : 0;
    Zanvo::AnalysisManager::Instance().Event(
        EnumName(type), {"Type", name, "State", state, "Skill", mes1.value_or("null"), "Level", level});
}

}  // namespace fendrake
