/*
 * Provides the advert sources that work through AdMobClient. The full-screen ones inherit their
 * state tracking from ADSource and add the advert object, while the banner keeps no such state.
 */
#pragma once

#include "services/ads/ad_source.h"
#include "services/ads/admob_client.h"

namespace Zanvo {

/// Always ready: it loads only when it is shown, and keeps trying until that works.
class AdMobSourceBanner : public ADSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::Banner; }
    bool IsReady() const override { return true; }
    void Init(const std::string& unitId) override;
    void Load(ADCallback onDone) override;
    void Show(ADCallback onDone) override;
    void Close() override;

private:
    void OnReport(AdReport report);
    void OnBannerLoaded();
    void OnBannerFailed();
    void LogStep(std::string_view step) const;

    // Empty until the first Show. Close hides the view but keeps it until the next Show.
    std::unique_ptr<BannerView> _bannerView;
    std::string _bannerID;
    // Hears of each load outcome, retries included.
    ADCallback _onLoadedCallback;
};

class AdMobSourceInterstitial : public ADInterstitialSource {
public:
    void Init(const std::string& unitId) override;
    void Load(ADCallback onDone) override;
    void Show(ADCallback onDone) override;

private:
    // Replaced by each Load, since an advert object is good for one showing; empty before the
    // first.
    std::unique_ptr<FullScreenAd> _interstitial;
};

class AdMobSourceRewardedVideo : public ADRewardSource {
public:
    bool IsReady() const override;
    void Init(const std::string& unitId) override;
    void Load(ADCallback onDone) override;
    void Show(ADCallback onDone) override;

private:
    std::unique_ptr<FullScreenAd> _rewardedVideo;
};

}  // namespace Zanvo
