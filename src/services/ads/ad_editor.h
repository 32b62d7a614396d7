/*
 * Lets a game run its advert code without any network. The sources succeed at once and differ only
 * in the type they report, while the channel bypasses them and answers its callers directly.
 */
#pragma once

#include "services/ads/ad_channel.h"

namespace Zanvo {

/// A source without a network: always ready, and watched the moment it is shown.
class ADEditorSourceBase : public ADSourceBase {
public:
    // A placeholder that ADEditorSource overrides with its own type.
    ADLocationType Type() const override { return ADLocationType::None; }
    // Being ready at all times, such a source is shown by its location without a load first.
    bool IsReady() const override { return true; }
    void Init(const std::string& unitId) override;
    void Load(ADCallback onDone) override;
    void Show(ADCallback onDone) override;
    void Close() override { OnCloseed(); }
};

// The type is a template argument because a location creates its sources with no constructor
// arguments.
template <ADLocationType kType>
class ADEditorSource : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return kType; }
};

using ADEditorSourceBanner = ADEditorSource<ADLocationType::Banner>;
using ADEditorSourceInterstitial = ADEditorSource<ADLocationType::Interstitial>;
using ADEditorSourceRewardedVideo = ADEditorSource<ADLocationType::RewardedVideo>;
using ADEditorLocationBanner = ADLocation<ADEditorSourceBanner>;
using ADEditorLocationInterstitial = ADLocation<ADEditorSourceInterstitial>;
using ADEditorLocationRewardedVideo = ADLocation<ADEditorSourceRewardedVideo>;

/// A channel for development, which shows nothing and reports every advert as watched.
class ADEditor : public ADChannel<ADEditorLocationBanner, ADEditorLocationInterstitial, ADEditorLocationRewardedVideo> {
public:
    using ADChannelBase::ShowInterstitial;
    using ADChannelBase::ShowRewardedVideo;

    // Creates no locations from the settings, which is why the operations below give fixed
    // answers.
    void Init(const ADSetting& /*setting*/) override {}
    // `onDone` runs before this returns, so callers must be ready for that.
    void ShowInterstitial(const ADCallback& onDone) override { onDone(true); }
    bool IsInterstitialReady() const override { return true; }
    void ShowRewardedVideo(const ADCallback& onDone) override { onDone(true); }
    bool IsRewardedVideoReady() const override { return true; }
};

}  // namespace Zanvo
