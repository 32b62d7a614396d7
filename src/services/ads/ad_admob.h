#pragma once

#include "engine/routine/routine.h"
#include "services/ads/ad_channel_auto_load.h"
#include "services/ads/admob_sources.h"

namespace Zanvo {

using AdMobLocationBanner = ADLocation<AdMobSourceBanner>;
using AdMobLocationInterstitial = ADLocation<AdMobSourceInterstitial>;
using AdMobLocationRewardedVideo = ADLocation<AdMobSourceRewardedVideo>;

/// The channel that speaks to the AdMobClient.
class ADAdMob : public ADChannel<AdMobLocationBanner, AdMobLocationInterstitial, AdMobLocationRewardedVideo,
                                 ADChannelAutoLoadAble> {
public:
    void Init(const ADSetting& setting) override;

    /// Once started, reloads every few seconds while no video is ready or on its way. It must not outlive the channel.
    Routine AdsHolder();

private:
    bool IsNetworkReachable() const override { return AdMobClient::Current()->IsNetworkReachable(); }
};

}  // namespace Zanvo
