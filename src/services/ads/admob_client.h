#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/named_enum.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(AdReport, OnAdLoaded, OnAdFailedToLoad, OnAdOpening, OnAdClosed, OnAdFailedToShow, OnUserEarnedReward);

/// Hears what becomes of one advert. It may be called on any thread, and after the advert object is gone.
using AdListener = std::function<void(AdReport)>;

/// An interstitial or a rewarded video, good for one showing. Dropping it does not interrupt that.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// A strip across the bottom of the screen, which appears once it has loaded and goes with this object.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load() = 0;
    virtual void Hide() = 0;
};

/// What the mediated networks are told about the player.
struct MediationConsent {
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
};

/// What the AdMob channel needs of the advertising service.
class AdMobClient {
public:
    /// The running game's client: a LocalAdClient, unless another is put here before the channel starts.
    static std::unique_ptr<AdMobClient>& Current();

    virtual ~AdMobClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void InitializeMediation(MediationConsent consent) = 0;
    virtual bool IsNetworkReachable() const = 0;

    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdListener listener) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId, AdListener listener) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId, AdListener listener) = 0;
};

}  // namespace Zanvo
