/*
 * Starts the AdMob client and its mediation before the locations are built, and offers a routine
 * that loads again when rewarded videos have run dry.
 */
#include "services/ads/ad_admob.h"

#include "framework/core/runtime/main_thread_dispatcher.h"
#include "services/ads/ad_setting.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {
namespace {

constexpr float kReloadCheckSeconds = 5;

bool IsIdle(const std::unique_ptr<ADSourceBase>& source) {
    return !source->IsReady() && !source->IsLoading && !source->IsShowing;
}

}  // namespace

void ADAdMob::Init(const ADSetting& setting) {
    SDKDebug::Log(kADLogTitle, "AdMob Init Start.");
    MainThreadDispatcher::Init();
    AdMobClient::Current()->Initialize(setting.AppID);
    AdMobClient::Current()->InitializeMediation({.hasUserConsent = true, .isAgeRestrictedUser = true});
    OnInit(setting);
    SDKDebug::Log(kADLogTitle, "AdMob Init Success.");
}

Routine ADAdMob::AdsHolder() {
    while (true) {
        co_await RealSeconds{kReloadCheckSeconds};
        // The first location is tested before its sources are read, as there is none before
        // OnInit. One source that is ready, loading or showing is enough to skip the reload.
        if (IsNetworkReachable() && RewardedVideo() && std::ranges::all_of(RewardedVideo()->Sources, IsIdle)) {
            SDKDebug::Log("Reload All Video!");
            Load();
        }
    }
}

}  // namespace Zanvo
