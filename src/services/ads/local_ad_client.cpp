/*
 * Serves adverts from templates in the game's own resources. Each Create call pairs a template
 * path with the listener in a Content, which the banner or film object then owns. Loading fetches
 * the template and reports the outcome to the listener; showing instantiates it and empties the
 * slot, so one load pays for one showing. A banner goes on screen as soon as it has loaded, while
 * a film waits for Show and then hands the listener on to AdvertFilm.
 */
#include "services/ads/local_ad_client.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "services/ads/advert_film.h"

namespace fendrake {
namespace {

using Zanvo::AdListener;
using Zanvo::AdReport;

constexpr std::string_view kBannerTemplate = "Prefabs/Adverts/Banner";
constexpr std::string_view kInterstitialTemplate = "Prefabs/Adverts/Interstitial";
constexpr std::string_view kRewardedTemplate = "Prefabs/Adverts/RewardedVideo";

/// An advert whose content is a template.
struct Content {
    void Load() {
        loaded = inStock ? Resources::Load<SceneObject>(path) : nullptr;
        listener(loaded ? AdReport::OnAdLoaded : AdReport::OnAdFailedToLoad);
    }

    /// Uses up the load.
    Ref<SceneObject> PutOnScreen() {
        // Dereferences without a test, so both callers check `loaded` first. The exchange leaves
        // it empty, which makes IsLoaded false until the next Load.
        const Ref<SceneObject> shown = Instantiate(*std::exchange(loaded, {}));
        shown->KeepAcrossScenes();
        return shown;
    }

    std::string_view path;
    // Copied from the client when the advert is created, so changing the client's flag later
    // affects only adverts created after that.
    bool inStock;
    AdListener listener;
    Ref<SceneObject> loaded = {};
};

class LocalBanner : public Zanvo::BannerView {
public:
    explicit LocalBanner(Content content) : content(std::move(content)) {}
    ~LocalBanner() override { Destroy(shown); }

    void Load() override {
        content.Load();
        if (content.loaded) {
            // The new banner is made before the old one is destroyed. A failed load doesn't get
            // here and leaves the current banner as it was.
            Destroy(std::exchange(shown, content.PutOnScreen()));
        }
    }

    void Hide() override {
        if (shown) {
            shown->SetActive(false);
        }
    }

private:
    Content content;
    Ref<SceneObject> shown;
};

class LocalFilm : public Zanvo::FullScreenAd {
public:
    explicit LocalFilm(Content content) : content(std::move(content)) {}

    void Load() override { content.Load(); }
    bool IsLoaded() const override { return static_cast<bool>(content.loaded); }

    void Show() override {
        if (IsLoaded()) {
            // Play gets its own copy of the listener, so this object can still report the next
            // load. Both film templates need an AdvertFilm for GetComponent to find.
            content.PutOnScreen()->GetComponent<AdvertFilm>()->Play(content.listener);
        } else {
            content.listener(AdReport::OnAdFailedToShow);
        }
    }

private:
    Content content;
};

}  // namespace

std::unique_ptr<Zanvo::BannerView> LocalAdClient::CreateBanner(const std::string& /*unitId*/, AdListener listener) {
    return std::make_unique<LocalBanner>(Content{kBannerTemplate, inStock, std::move(listener)});
}

std::unique_ptr<Zanvo::FullScreenAd> LocalAdClient::CreateInterstitial(const std::string& /*unitId*/,
                                                                       AdListener listener) {
    return std::make_unique<LocalFilm>(Content{kInterstitialTemplate, inStock, std::move(listener)});
}

std::unique_ptr<Zanvo::FullScreenAd> LocalAdClient::CreateRewarded(const std::string& /*unitId*/, AdListener listener) {
    return std::make_unique<LocalFilm>(Content{kRewardedTemplate, inStock, std::move(listener)});
}

}  // namespace fendrake
