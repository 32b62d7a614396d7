#pragma once

#include <map>

#include "services/ads/ad_location.h"

namespace Zanvo {

class ADSetting;

/// One advertising network, with its locations of each kind. Until it is initialised it has none, so nothing is ready
/// and every request is ignored. A request without a key goes to the first location of its kind, if that is ready.
class ADChannelBase : public Object {
public:
    using Locations = std::vector<std::unique_ptr<ADLocationBase>>;
    /// Keys are unique within one kind; of two alike, the first is found.
    using LocationsByKey = std::map<std::string, Ref<ADLocationBase>, std::less<>>;

    /// Starts the network's client, then calls OnInit.
    virtual void Init(const ADSetting& setting) = 0;
    virtual void Load();

    virtual void ShowBanner();
    virtual void ShowBanner(std::string_view key);
    virtual void CloseBanner();

    virtual void ShowInterstitial(const ADCallback& onDone);
    virtual void ShowInterstitial(std::string_view key, const ADCallback& onDone);
    virtual bool IsInterstitialReady() const;

    virtual void ShowRewardedVideo(const ADCallback& onDone);
    virtual void ShowRewardedVideo(std::string_view key, const ADCallback& onDone);
    virtual bool IsRewardedVideoReady() const;
    virtual bool IsRewardedVideoShowing() const;

    Ref<ADLocationBase> Banner() const { return First(Banners); }
    Ref<ADLocationBase> Interstitial() const { return First(Interstitials); }
    Ref<ADLocationBase> RewardedVideo() const { return First(RewardedVideos); }

    bool IsInit = false;
    Locations Banners;
    Locations Interstitials;
    Locations RewardedVideos;
    LocationsByKey BannerDic;
    LocationsByKey InterstitialDic;
    LocationsByKey RewardedVideosDic;

    Multicast<bool> OnInited;
    Multicast<> OnBannerShowed;
    Multicast<> OnInterstitialShowed;
    Multicast<> OnInterstitialClosed;
    Multicast<bool> OnRewardedVideoLoaded;
    Multicast<> OnRewardedVedioShowed;
    Multicast<> OnRewardedVedioCloseed;
    Multicast<bool> OnRewardedVedioResult;

protected:
    /// Builds the locations.
    virtual void OnInit(const ADSetting& setting);
    static void LoadAll(const Locations& locations);

private:
    static Ref<ADLocationBase> First(const Locations& all) { return all.empty() ? nullptr : all.front().get(); }

    virtual std::unique_ptr<ADLocationBase> CreateLocation(ADLocationType type) const = 0;
};

/// A channel, built on `Base`, whose three kinds of location are of the given classes.
template <class TLocationBanner, class TLocationInterstitial, class TLocationRewardedVideo, class Base = ADChannelBase>
class ADChannel : public Base {
    std::unique_ptr<ADLocationBase> CreateLocation(ADLocationType type) const override {
        switch (type) {
            case ADLocationType::Banner:
                return std::make_unique<TLocationBanner>();
            case ADLocationType::Interstitial:
                return std::make_unique<TLocationInterstitial>();
            default:
                return std::make_unique<TLocationRewardedVideo>();
        }
    }
};

}  // namespace Zanvo
