/*
 * Tracks an advert through its states: Load makes it Loading, a good report Ready, Show makes it
 * Showing, and closing or failure returns it to Unload. Requests go out through the request events
 * or a subclass, and the network's answers come back through the `On...` operations. Rewarded
 * videos and interstitials also hold the caller's callback until they close.
 */
#include "services/ads/ad_source.h"

#include "engine/core/log.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {

void ADSource::Init(const std::string& unitId) {
    UnitID = unitId;
    sourceState = SourceState::Unload;
    IsInited = true;
    LogStep("Init request");
}

void ADSource::Load(ADCallback onDone) {
    _onLoadedCallback = std::move(onDone);
    sourceState = SourceState::Loading;
    IsLoading = true;
    LogStep("Load request");
    OnLoadRequest();
}

void ADSource::Show(ADCallback /*onDone*/) {
    // Set at the request, not at the network's answer, so the source stops being ready
    // immediately.
    sourceState = SourceState::Showing;
    IsShowing = true;
    LogStep("Show request");
    OnShowRequest();
}

void ADSource::Close() {
    LogStep("Close request");
}

void ADSource::OnInit(bool isInit, std::string_view msg) {
    LogOutcome("OnInit", isInit, msg);
    OnInited(isInit);
}

void ADSource::OnLoad(bool isload, std::string_view msg) {
    // State is settled before anyone is told, so listeners and the callback already find the
    // source ready, or free to load again.
    sourceState = isload ? SourceState::Ready : SourceState::Unload;
    IsLoading = false;
    LogOutcome("OnLoad", isload, msg);
    OnLoaded(isload);
    CallOnce(_onLoadedCallback, isload);
}

void ADSource::OnShow(bool isShow, std::string_view msg) {
    LogOutcome("OnShow", isShow, msg);
    if (isShow) {
        sourceState = SourceState::Showing;
        OnShowed();
    } else {
        sourceState = SourceState::Unload;
        IsShowing = false;
    }
}

void ADSource::OnClose() {
    sourceState = SourceState::Unload;
    IsShowing = false;
    LogStep("OnClose");
    OnCloseed();
}

void ADSource::OnReward() {
    // IsShowing stays true here, because the video is still on screen until OnClose.
    sourceState = SourceState::Unload;
    LogStep("OnReward");
    OnResult(true);
}

void ADSource::CallOnce(ADCallback& callback, bool result) {
    // Emptied before the call, so a callback that starts another load can store a new one without
    // losing it.
    Guarded([&] { std::exchange(callback, {})(result); });
}

void ADSource::LogStep(std::string_view step) const {
    SDKDebug::Log(kADLogTitle, fmt::format("{}\t {}", ToString(), step));
}

void ADSource::LogOutcome(std::string_view step, bool success, std::string_view msg) const {
    LogStep(success ? fmt::format("{} Success!", step) : fmt::format("{} Failed! {}", step, msg));
}

void ADRewardSource::Show(ADCallback onDone) {
    ADSource::Show(onDone);
    _onShowedCallback = std::move(onDone);
    // Forgets the reward of the previous showing; a video closed early then reports false.
    isReward = false;
}

void ADRewardSource::OnReward() {
    ADSource::OnReward();
    isReward = true;
}

void ADRewardSource::OnClose() {
    // Runs before the base marks the source closed, so IsShowing is still true inside the
    // callback.
    CallOnce(_onShowedCallback, isReward);
    ADSource::OnClose();
}

void ADInterstitialSource::Show(ADCallback onDone) {
    ADSource::Show(onDone);
    _onShowedCallback = std::move(onDone);
}

void ADInterstitialSource::OnClose() {
    CallOnce(_onShowedCallback, true);
    ADSource::OnClose();
}

}  // namespace Zanvo
