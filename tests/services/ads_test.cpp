/*
 * Drives the advert services from request to reward, mostly with a scripted client that answers
 * when told to. ScriptedAdsTest hands the services a ScriptedClient, which records each request in
 * order, and Report then plays the client's answer to one of them by index. AdsTest notes in heard
 * what reaches the game, so that a test can check the order of events as well as their number.
 * Since the loader asks for one source at a time, the indexes used in a test follow from the
 * reports before them. The last tests use the local client and the editor channel instead.
 */
#include <thread>

#include "app/app_hooks.h"
#include "app/events/events.h"
#include "app/events/game_message_type.h"
#include "app/events/task_event.h"
#include "engine/routine/time.h"
#include "engine/scene/scene.h"
#include "services/ads/ad_admob.h"
#include "services/ads/ad_editor.h"
#include "services/ads/ad_interface.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_setting.h"
#include "services/ads/admob_client.h"
#include "services/ads/advert_film.h"
#include "services/services_test.h"

namespace fendrake {
namespace {

using namespace Zanvo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum AdReport;

/// What the scripted client was asked for.
struct Request {
    std::string unitId;
    AdListener listener;
    bool loaded = false;
    bool shown = false;
    bool hidden = false;
};

// One class serves as full-screen advert and as banner, and does no more than note what it was
// told in its request.
struct ScriptedAd : FullScreenAd, BannerView {
    explicit ScriptedAd(Request& request) : request(request) {}

    void Load() override {}
    bool IsLoaded() const override { return request.loaded; }
    void Show() override { request.shown = true; }
    void Hide() override { request.hidden = true; }

    Request& request;
};

/// Says nothing until the test reports for it.
struct ScriptedClient : AdMobClient {
    void Initialize(const std::string& /*appId*/) override {}
    void InitializeMediation(MediationConsent /*consent*/) override {}
    bool IsNetworkReachable() const override { return reachable; }
    std::unique_ptr<BannerView> CreateBanner(const std::string& id, AdListener listener) override {
        return Add(id, listener);
    }
    // Interstitials, videos and banners share one list, so an index counts requests of every kind.
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& id, AdListener listener) override {
        return Add(id, listener);
    }
    std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& id, AdListener listener) override {
        return Add(id, listener);
    }

    std::unique_ptr<ScriptedAd> Add(const std::string& id, const AdListener& listener) {
        return std::make_unique<ScriptedAd>(requests.emplace_back(Request{id, listener}));
    }

    bool reachable = true;
    // Each advert keeps a reference to its request, and a deque does not move its elements when
    // more are added at the end. A vector could leave those references dangling.
    std::deque<Request> requests;
};

/// Writes down what the game hears of adverts.
class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        EventManager& bus = EventManager::Instance();
        bus.AddListener(ADInterface::Event::OnRewardOpen, *this, &AdsTest::OnOpen);
        bus.AddListener(ADInterface::Event::OnRewardClose, *this, &AdsTest::OnClose);
        bus.AddListener(TaskEvent::RewardVideo, *this, &AdsTest::OnTask);
        bus.AddListener(GameEvent::GameMessage, *this, &AdsTest::OnMessage);
    }

    void AskForVideo() {
        ADInterface::ShowRewardedVideo("Shop", [this] { heard.emplace_back("paid"); });
    }

    std::vector<std::string> heard;

private:
    void OnOpen() { heard.emplace_back("open"); }
    void OnClose() { heard.emplace_back("close"); }
    void OnTask() { heard.emplace_back("task"); }
    void OnMessage(GameMessageType type) { heard.push_back(EnumName(type)); }
};

class ScriptedAdsTest : public AdsTest {
protected:
    ScriptedAdsTest() {
        WriteAsset("Setting/ADAdMob.xml", R"(<ADSetting>
            <Banners><Item Key="Strip" IDs="banner"/></Banners>
            <Interstitials><Item Key="Between" IDs="page"/></Interstitials>
            <RewardedVideos><Item Key="Video" IDs="one, two"/></RewardedVideos>
        </ADSetting>)");
        // The services' pointer takes ownership here, and client remains as a plain pointer for
        // the tests. Settings and client must both be in place before StartServices.
        AdMobClient::Current().reset(client);
        StartServices();
    }

    /// Reports from another thread, and lets the game take it in.
    void Report(std::size_t index, AdReport report) {
        Request& request = client->requests.at(index);
        // The request must count as loaded before the listener runs, because the services may ask
        // IsLoaded on hearing the report. The flag is not cleared by later reports.
        request.loaded |= report == OnAdLoaded;
        // The join ensures that the listener has returned before the frames run in which the game
        // takes the report in.
        std::thread(request.listener, report).join();
        RunFrames(2);
    }

    /// Requests 0 and 1 are the videos, 2 the interstitial.
    void LoadEverything() {
        RunFrames();
        // The order matters: the loader moves on to the next source once the one before it has
        // answered.
        for (const std::size_t index : {0, 1, 2}) {
            Report(index, OnAdLoaded);
        }
    }

    std::string Requested() const {
        return fmt::to_string(fmt::join(client->requests | std::views::transform(&Request::unitId), " "));
    }

    ScriptedClient* client = new ScriptedClient;
};

TEST_F(ScriptedAdsTest, LoadsOneSourceAtATimeAndRetriesFailuresAndSilences) {
    client->reachable = false;
    RunFrames(5);
    EXPECT_EQ(Requested(), "");
    client->reachable = true;
    // No answer comes to the first request. After 19 seconds the loader is still waiting, and by
    // 21 it has given up and asked again.
    RunSeconds(19);
    EXPECT_EQ(Requested(), "one");
    RunSeconds(2);
    EXPECT_EQ(Requested(), "one one");

    // The failure of request 1 moves the loader on to "two" as request 2, then to "page" as 3, and
    // back to "one" as 4. With everything loaded, 30 more seconds bring no further request.
    Report(1, OnAdFailedToLoad);
    EXPECT_FALSE(ADInterface::IsRewardedVideoReady());
    Report(2, OnAdLoaded);
    EXPECT_TRUE(ADInterface::IsRewardedVideoReady());
    Report(3, OnAdLoaded);
    Report(4, OnAdLoaded);
    RunSeconds(30);
    EXPECT_EQ(Requested(), "one one two page one");

    AskForVideo();
    EXPECT_TRUE(client->requests[4].shown) << "the settings' order counts, not the loads'";
}

TEST_F(ScriptedAdsTest, ALateSuccessDoesNotBlockTheLoader) {
    RunFrames();
    Report(0, OnAdFailedToLoad);
    // The success arrives after the failure of the same request and still counts. When the loader
    // comes round again it therefore asks for "two" alone, the one source still without an advert.
    Report(0, OnAdLoaded);
    Report(1, OnAdFailedToLoad);
    Report(2, OnAdLoaded);
    EXPECT_EQ(Requested(), "one two page two");
}

TEST_F(ScriptedAdsTest, PaysOnlyForARewardThatComesBeforeTheClose) {
    LoadEverything();
    const struct {
        std::vector<AdReport> reports;
        std::vector<std::string> heard;
    } cases[] = {
        {{OnAdOpening, OnUserEarnedReward, OnAdClosed, OnAdClosed}, {"open", "paid", "task", "close", "close"}},
        {{OnAdOpening, OnAdClosed}, {"open", "close"}},
        {{OnAdOpening, OnAdClosed, OnUserEarnedReward}, {"open", "close"}},
        {{OnAdFailedToShow}, {}},
    };
    for (const auto& one : cases) {
        // The first round uses request 0. Each video shown is replaced by a new request for the
        // same source, which is then the last in the list.
        const std::size_t current = client->requests.size() > 3 ? client->requests.size() - 1 : 0;
        Report(current, OnAdLoaded);
        AskForVideo();
        EXPECT_FALSE(ADInterface::IsRewardedVideoReady());
        // Asking again while a video is on screen must do nothing: neither a NoAd message nor the
        // second source's video may follow.
        AskForVideo();
        for (const AdReport report : one.reports) {
            Report(current, report);
        }
        // The exchange also empties the record, so that each case starts afresh.
        EXPECT_EQ(std::exchange(heard, {}), one.heard);
        // The source just used has not loaded again yet, so it is the second one, loaded
        // throughout, that makes a video ready.
        EXPECT_TRUE(ADInterface::IsRewardedVideoReady());
        EXPECT_FALSE(client->requests[1].shown);
    }
}

TEST_F(ScriptedAdsTest, ALongVideoIsReloadedOnScreenAndStillPays) {
    LoadEverything();
    AskForVideo();
    // After 11 seconds without a report the source is requested again as request 3. The reward and
    // the close still come through request 0 and must reach the caller.
    RunSeconds(11);
    EXPECT_EQ(Requested(), "one two page one");
    Report(0, OnUserEarnedReward);
    Report(0, OnAdClosed);
    EXPECT_THAT(heard, ElementsAre("paid", "task", "close"));
}

TEST_F(ScriptedAdsTest, ACallbackThatThrowsDoesNotEndAllVideos) {
    LoadEverything();
    ADInterface::ShowRewardedVideo("Shop", [] { throw std::runtime_error("no such reward"); });
    Report(0, OnUserEarnedReward);
    Report(0, OnAdClosed);
    EXPECT_THAT(TakeErrors(), HasSubstr("no such reward"));
    // The exception cuts the payment short, so neither "paid" nor "task" is noted. It is logged,
    // and the close is still handled, which lets another video be shown.
    EXPECT_THAT(heard, ElementsAre("close"));
    EXPECT_TRUE(ADInterface::IsRewardedVideoReady());
}

TEST_F(ScriptedAdsTest, TellsThePlayerWhenTheClientHasNoVideo) {
    AskForVideo();
    LoadEverything();
    // The client had reported both videos as loaded and now denies it, as with an advert that has
    // expired. Being asked at the moment of showing, it leads to the message instead of an empty
    // screen.
    client->requests[0].loaded = client->requests[1].loaded = false;
    AskForVideo();
    EXPECT_THAT(heard, ElementsAre("NoAd", "NoAd"));
}

TEST_F(ScriptedAdsTest, AnInterstitialCountsAsWatchedWhenItCloses) {
    int watched = 0;
    // Nothing is loaded yet, so this callback must not run, then or later. It adds 10 so that it
    // could not be mistaken for the second one, which adds 1.
    ADInterface::ShowInterstitial("Home", [&] { watched += 10; });
    LoadEverything();
    ADInterface::ShowInterstitial("Home", [&] { ++watched; });
    EXPECT_EQ(watched, 0);
    Report(2, OnAdClosed);
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScriptedAdsTest, ABannerRetriesAndStaysOnlyDuringTheBattle) {
    // Without a network the loader asks for no videos or interstitials, so the indexes below count
    // banners alone. Banners are requested regardless.
    client->reachable = false;
    ADManager::Instance()->ShowBanner();
    Report(0, OnAdFailedToLoad);
    // The retry comes between 4.5 and 5.5 seconds after the failure.
    RunSeconds(4.5f);
    EXPECT_EQ(Requested(), "banner");
    RunSeconds(1);
    Report(1, OnAdLoaded);
    // No battle is open when this banner loads, so it is hidden at once. The next one loads during
    // a battle and stays until the battle is left.
    EXPECT_TRUE(client->requests[1].hidden);

    AppHooks::Current().isBattleOpen = [] { return true; };
    ADManager::Instance()->ShowBanner("Strip");
    Report(2, OnAdLoaded);
    EXPECT_FALSE(client->requests[2].hidden);
    AppHooks::Current().onLeavingBattle();
    EXPECT_TRUE(client->requests[2].hidden);
}

TEST_F(ScriptedAdsTest, KeysAndUnitIdsFindTheFirstLocationAndTheLastSource) {
    ADSetting setting;
    // Both a key and a unit id occur twice here. A key leads to the first location that has it,
    // while a unit id leads to the last source.
    setting.RewardedVideos = {{"Twin", {"same"}}, {"Twin", {"other"}}, {"Third", {"same"}}};
    ADAdMob channel;
    channel.Init(setting);
    EXPECT_EQ(channel.RewardedVideosDic.at("Twin"), channel.RewardedVideos[0].get());
    EXPECT_EQ(channel.GetSource("same").Get(), channel.RewardedVideos[2]->Sources[0].get());
    EXPECT_FALSE(channel.GetSource("unknown"));
}

TEST_F(AdsTest, WithoutSettingsThereIsNeverAVideo) {
    AskForVideo();
    // The file exists but its root is of another type, which counts as having no settings. A
    // request for a video gets the NoAd message both before and after the services start.
    WriteAsset("Setting/ADAdMob.xml", "<ShareSetting/>");
    StartServices();
    EXPECT_EQ(TakeErrors(), "ADSetting not found!!!\n");
    RunFrames(5);
    AskForVideo();
    EXPECT_THAT(heard, ElementsAre("NoAd", "NoAd"));
}

TEST_F(AdsTest, TheLocalFilmStopsTheGameAndLeavesItAsItWas) {
    StartServices();
    RunFrames(10);
    // A scale other than the usual 1 shows that the film puts back the value it found.
    Time::SetScale(2);
    AskForVideo();
    RunSeconds(2.9f);
    EXPECT_EQ(Time::Scale(), 0);
    // That makes 3.1 seconds, just past the countdown, so closing the film by hand still pays.
    RunSeconds(0.2f);
    Scene::FindComponent<AdvertFilm>()->Close();
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("open", "paid", "task", "close")) << "after the countdown, closing costs nothing";
    EXPECT_EQ(Time::Scale(), 2);

    AskForVideo();
    // The game is paused after the film was asked for. The film ends within the 4 seconds all the
    // same, and must not undo the pause by restoring the 2 from before.
    Time::SetScale(0);
    RunSeconds(4);
    EXPECT_FALSE(Scene::FindComponent<AdvertFilm>());
    EXPECT_EQ(Time::Scale(), 0) << "the caller paused the game";
}

TEST_F(AdsTest, TheLocalClientServesBannersAndInterstitialsToo) {
    // A banner that loads outside a battle is hidden, so a battle has to be open for the strip to
    // be found.
    AppHooks::Current().isBattleOpen = [] { return true; };
    StartServices();
    ADManager::Instance()->ShowBanner();
    RunFrames(10);
    EXPECT_TRUE(Scene::Find("Strip"));
    ADManager::Instance()->CloseBanner();
    EXPECT_FALSE(Scene::Find("Strip"));

    ADInterface::ShowInterstitial("Home", [this] { heard.emplace_back("watched"); });
    RunSeconds(4);
    EXPECT_THAT(heard, ElementsAre("watched"));
}

TEST_F(AdsTest, TheEditorChannelPaysAtOnce) {
    ADEditor channel;
    bool paid = false;
    // No frame is run, so the callback must have been called before ShowRewardedVideo returned.
    channel.ShowRewardedVideo([&](bool rewarded) { paid = rewarded; });
    EXPECT_TRUE(paid && channel.IsRewardedVideoReady());
}

}  // namespace
}  // namespace fendrake
