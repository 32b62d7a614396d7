#pragma once

#include "app/app.h"
#include "services/ads/admob_client.h"

namespace fendrake {

/// Serves the game's own little films in place of an advertising service, so that whatever a video pays for can be had
/// without a network.
class LocalAdClient : public Zanvo::AdMobClient {
public:
    // There is no account to sign in to, and nobody to tell about the player.
    void Initialize(const std::string& /*appId*/) override {}
    void InitializeMediation(Zanvo::MediationConsent /*consent*/) override {}
    bool IsNetworkReachable() const override { return true; }

    std::unique_ptr<Zanvo::BannerView> CreateBanner(const std::string& unitId, Zanvo::AdListener listener) override;
    std::unique_ptr<Zanvo::FullScreenAd> CreateInterstitial(const std::string& unitId,
                                                            Zanvo::AdListener listener) override;
    std::unique_ptr<Zanvo::FullScreenAd> CreateRewarded(const std::string& unitId, Zanvo::AdListener listener) override;

    /// While false every load fails, which shows how the game does without adverts.
    bool inStock = true;
};

}  // namespace fendrake
