/*
 * Builds the locations of a network from its settings and passes requests and events between them
 * and the channel's users. OnInit fills one list for each kind, which owns the locations, and then
 * indexes them by key. Calls without a key use the first location of a kind, while calls with a
 * key go through the index.
 */
#include "services/ads/ad_channel.h"

#include "services/ads/ad_setting.h"

namespace Zanvo {
namespace {

bool IsReady(Ref<ADLocationBase> location) {
    return location && location->IsReady();
}

// When the location is absent or not ready, nothing is shown and onDone is not called.
void ShowIfReady(Ref<ADLocationBase> location, const ADCallback& onDone) {
    if (IsReady(location)) {
        location->Show(onDone);
    }
}

// Unlike ShowIfReady, this does not ask whether the location is ready but leaves that to Show. An
// unknown key does nothing, and onDone is not called.
void ShowByKey(const ADChannelBase::LocationsByKey& locations, std::string_view key, const ADCallback& onDone) {
    if (const auto found = locations.find(key); found != locations.end()) {
        found->second->Show(onDone);
    }
}

ADChannelBase::LocationsByKey ByKey(const ADChannelBase::Locations& locations) {
    ADChannelBase::LocationsByKey byKey;
    for (const auto& location : locations) {
        // The map does not own the locations: it points into the list, which must outlive it. As
        // emplace leaves an existing key alone, the first of two equal keys stays.
        byKey.emplace(location->Key, location.get());
    }
    return byKey;
}

}  // namespace

void ADChannelBase::OnInit(const ADSetting& setting) {
    for (const ADLocationParam& param : setting.Banners) {
        // Each location is a heap object of its own, so this reference and the pointers in the
        // index stay valid while the list grows.
        ADLocationBase& location = *Banners.emplace_back(CreateLocation(ADLocationType::Banner));
        // Events are relayed before Init, so that one raised during Init still reaches the
        // channel's listeners.
        Relay(location.OnShowed, OnBannerShowed);
        location.Init(param);
    }
    for (const ADLocationParam& param : setting.Interstitials) {
        ADLocationBase& location = *Interstitials.emplace_back(CreateLocation(ADLocationType::Interstitial));
        Relay(location.OnShowed, OnInterstitialShowed);
        Relay(location.OnClosed, OnInterstitialClosed);
        location.Init(param);
    }
    for (const ADLocationParam& param : setting.RewardedVideos) {
        ADLocationBase& location = *RewardedVideos.emplace_back(CreateLocation(ADLocationType::RewardedVideo));
        Relay(location.OnLoaded, OnRewardedVideoLoaded);
        Relay(location.OnShowed, OnRewardedVedioShowed);
        Relay(location.OnClosed, OnRewardedVedioCloseed);
        Relay(location.OnResult, OnRewardedVedioResult);
        location.Init(param);
    }
    BannerDic = ByKey(Banners);
    InterstitialDic = ByKey(Interstitials);
    RewardedVideosDic = ByKey(RewardedVideos);
    // Set before the event, so a listener that checks it already sees true.
    IsInit = true;
    OnInited(true);
}

void ADChannelBase::LoadAll(const Locations& locations) {
    for (const auto& location : locations) {
        location->Load({});
    }
}

void ADChannelBase::Load() {
    LoadAll(Banners);
    LoadAll(Interstitials);
    LoadAll(RewardedVideos);
}

void ADChannelBase::ShowBanner() {
    ShowIfReady(Banner(), {});
}

void ADChannelBase::ShowBanner(std::string_view key) {
    ShowByKey(BannerDic, key, {});
}

void ADChannelBase::CloseBanner() {
    if (Banner()) {
        Banner()->Close();
    }
}

void ADChannelBase::ShowInterstitial(const ADCallback& onDone) {
    ShowIfReady(Interstitial(), onDone);
}

void ADChannelBase::ShowInterstitial(std::string_view key, const ADCallback& onDone) {
    ShowByKey(InterstitialDic, key, onDone);
}

bool ADChannelBase::IsInterstitialReady() const {
    return IsReady(Interstitial());
}

void ADChannelBase::ShowRewardedVideo(const ADCallback& onDone) {
    ShowIfReady(RewardedVideo(), onDone);
}

void ADChannelBase::ShowRewardedVideo(std::string_view key, const ADCallback& onDone) {
    ShowByKey(RewardedVideosDic, key, onDone);
}

bool ADChannelBase::IsRewardedVideoReady() const {
    return IsReady(RewardedVideo());
}

// Looks at every location, since a keyed request may have shown one other than the first, whereas
// readiness is asked of the first alone.
bool ADChannelBase::IsRewardedVideoShowing() const {
    return std::ranges::any_of(RewardedVideos, &ADLocationBase::IsShowing);
}

}  // namespace Zanvo
