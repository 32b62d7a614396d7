/*
 * Connects advert sources to the AdMobClient. The client's reports are moved to the main thread
 * and there turned into the sources' own operations. Interstitials and rewarded videos create a
 * new advert object for each load, whereas a banner is created and loaded by Show, and tries again
 * after a failure.
 */
#include "services/ads/admob_sources.h"

#include "app/app_hooks.h"
#include "engine/core/log.h"
#include "framework/core/runtime/main_thread_dispatcher.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {
namespace {

constexpr float kBannerRetrySeconds = 5;

// The client may report on any thread, so the report is queued and the sources' state is touched
// by the main thread alone.
AdListener OnMainThread(Delegate<void(AdReport)> handle) {
    return [handle](AdReport report) { MainThreadDispatcher::ExecuteUpdate([handle, report] { handle(report); }); };
}

// A video watched to its reward arrives as loaded, opening, earned reward and closed, which become
// OnLoad(true), OnShow(true), OnReward and OnClose. These are virtual, so ADRewardSource notes the
// reward before it closes.
void Apply(ADSource& source, AdReport report) {
    switch (report) {
        case AdReport::OnAdLoaded:
            return source.OnLoad(true);
        case AdReport::OnAdFailedToLoad:
            return source.OnLoad(false);
        case AdReport::OnAdOpening:
            return source.OnShow(true);
        case AdReport::OnAdFailedToShow:
            return source.OnShow(false);
        case AdReport::OnUserEarnedReward:
            return source.OnReward();
        case AdReport::OnAdClosed:
            return source.OnClose();
    }
}

AdListener ListenerFor(ADSource& source) {
    return OnMainThread({&source, [&source](AdReport report) { Apply(source, report); }});
}

}  // namespace

void AdMobSourceBanner::Init(const std::string& unitId) {
    // A second Init changes nothing, and the first unit id stays.
    if (std::exchange(IsInited, true)) {
        return;
    }
    _bannerID = unitId;
    OnInited(true);
    LogStep("Init Success");
}

// Only keeps the callback; nothing is requested until Show. It is not emptied after use, so each
// later load outcome calls it again.
void AdMobSourceBanner::Load(ADCallback onDone) {
    if (IsInited) {
        _onLoadedCallback = std::move(onDone);
    }
}

void AdMobSourceBanner::Show(ADCallback /*onDone*/) {
    if (!IsInited) {
        return;
    }
    // Hides the old view first; the assignment below then destroys it.
    Close();
    _bannerView = AdMobClient::Current()->CreateBanner(_bannerID, OnMainThread({this, &AdMobSourceBanner::OnReport}));
    _bannerView->Load();
    LogStep("Show Request");
}

void AdMobSourceBanner::Close() {
    if (_bannerView) {
        _bannerView->Hide();
    }
}

// A failure to show and an earned reward are ignored for banners.
void AdMobSourceBanner::OnReport(AdReport report) {
    if (report == AdReport::OnAdLoaded) {
        OnBannerLoaded();
    } else if (report == AdReport::OnAdFailedToLoad) {
        OnBannerFailed();
    } else if (report == AdReport::OnAdOpening) {
        OnShowed();
        LogStep("Show Success");
    } else if (report == AdReport::OnAdClosed) {
        OnCloseed();
        LogStep("Close");
    }
}

void AdMobSourceBanner::OnBannerLoaded() {
    OnLoaded(true);
    _onLoadedCallback(true);
    LogStep("Load Success");
    // Banners belong to the battle, which may have ended while this one loaded.
    if (!fendrake::AppHooks::Current().isBattleOpen()) {
        Close();
    }
}

void AdMobSourceBanner::OnBannerFailed() {
    OnLoaded(false);
    _onLoadedCallback(false);
    // Show builds a new view, so each failure leads to another attempt five seconds later. It does
    // not ask whether the battle is still on; OnBannerLoaded hides a banner that comes too late.
    MainThreadDispatcher::ExecuteDelay({this, [this] { Show({}); }}, kBannerRetrySeconds, true);
    SDKDebug::Error(kADLogTitle, Name() + "\tLoad Fail");
}

void AdMobSourceBanner::LogStep(std::string_view step) const {
    SDKDebug::Log(kADLogTitle, fmt::format("{}\t{}", Name(), step));
}

void AdMobSourceInterstitial::Init(const std::string& unitId) {
    ADInterstitialSource::Init(unitId);
    OnInit(true);
}

void AdMobSourceInterstitial::Load(ADCallback onDone) {
    // The base goes first, so that the callback is stored and the state is Loading before the
    // client can report anything.
    ADInterstitialSource::Load(std::move(onDone));
    _interstitial = AdMobClient::Current()->CreateInterstitial(UnitID, ListenerFor(*this));
    _interstitial->Load();
}

void AdMobSourceInterstitial::Show(ADCallback onDone) {
    ADInterstitialSource::Show(std::move(onDone));
    if (_interstitial) {
        _interstitial->Show();
    } else {
        // Takes the source back to Unload, as no report would come to end the showing.
        OnShow(false);
    }
}

bool AdMobSourceRewardedVideo::IsReady() const {
    // The state alone is not enough: the advert object must exist and still call itself loaded.
    return ADRewardSource::IsReady() && _rewardedVideo && _rewardedVideo->IsLoaded();
}

void AdMobSourceRewardedVideo::Init(const std::string& unitId) {
    ADRewardSource::Init(unitId);
    OnInit(true);
}

void AdMobSourceRewardedVideo::Load(ADCallback onDone) {
    ADRewardSource::Load(std::move(onDone));
    // Logs on whichever thread the client reports from, then passes the report to the main thread.
    _rewardedVideo = AdMobClient::Current()->CreateRewarded(UnitID, [passOn = ListenerFor(*this)](AdReport report) {
        Log::Info("{}", report);
        passOn(report);
    });
    _rewardedVideo->Load();
}

void AdMobSourceRewardedVideo::Show(ADCallback onDone) {
    ADRewardSource::Show(std::move(onDone));
    if (_rewardedVideo) {
        _rewardedVideo->Show();
    } else {
        OnShow(false);
    }
}

}  // namespace Zanvo
