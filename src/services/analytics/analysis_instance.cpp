/*
 * Passes each event to app events, Firebase and attribution, in that order. Init starts the app
 * events and attribution clients, while the Firebase app is looked up through FireBaseSDKManager
 * at every event. Send tests readiness at that moment and queues nothing. One parameter map
 * travels through all the steps, so what an earlier step adds is seen by the later ones.
 */
#include "services/analytics/analysis_instance.h"

#include "engine/routine/time.h"
#include "services/analytics/analysis_clients.h"
#include "services/analytics/analysis_debug.h"
#include "services/analytics/firebase_sdk_manager.h"

namespace Zanvo {
namespace {

constexpr double kValueToSum = 1;

// Given to the client as its completion callback. It asks IsInitialized because completion alone
// doesn't mean success.
void LogAppEventsStart() {
    const AppEventsClient& client = *AnalysisClients::Current().appEvents;
    if (client.IsInitialized()) {
        AnalysisDebug::Log(fmt::format("Login : {}\t\tInit : {}", ValueText(client.IsLoggedIn()), ValueText(true)));
    } else {
        AnalysisDebug::Log("Failed to Initialize the Facebook SDK");
    }
}

void LogEvent(const std::string& name, const AnalysisParams& params) {
    std::string line = "Event :" + name;
    for (const auto& [key, value] : params) {
        line += fmt::format(" + {} : {}", key, value.ToString());
    }
    AnalysisDebug::Log(line);
}

// Relies on the "ABID" pair that EventWith puts into each event. With "B" there, the name must be
// "RewardVideo_B" and "State" must be "Success"; an event without "State" is simply no match.
bool IsWatchedVideo(const std::string& name, const AnalysisParams& params) {
    return name == "RewardVideo_" + params.at("ABID").ToString() && params.contains("State") &&
           params.at("State").ToString() == "Success";
}

/// A watched video also counts as a content view, whose extra pairs then stay in `params`.
void SendAppEvent(AppEventsClient& client, const std::string& name, AnalysisParams& params) {
    client.LogAppEvent(name, kValueToSum, params);
    if (IsWatchedVideo(name, params)) {
        // Adds only the names that the event lacks, so a value the caller gave for one of them is
        // kept.
        for (const char* key : {"fb_content_type", "fb_description", "fb_content_id", "fb_currency"}) {
            params.try_emplace(key, std::string());
        }
        client.LogAppEvent("fb_mobile_content_view", kValueToSum, params);
    }
}

}  // namespace

void AnalysisSetting::Describe(Type<AnalysisSetting>& type) {
    type.Extends<Asset>().Field("DeveloperKey", &AnalysisSetting::DeveloperKey).Field("AppID", &AnalysisSetting::AppID);
}

void AnalysisInstance::Init() {
    const AnalysisClients& clients = AnalysisClients::Current();
    // Game time stands still while the client's own screen covers the game, and its scale is set
    // to 1 when the game is shown again.
    clients.appEvents->Init(&LogAppEventsStart, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });

    const AnalysisSetting& setting = *AnalysisSetting::Ins();
    clients.attribution->SetDeveloperKey(setting.DeveloperKey);
    clients.attribution->SetAppID(setting.AppID);
    clients.attribution->Start(setting.DeveloperKey, "AppsFlyerTrackerCallbacks");
}

// Goes through Event rather than straight to Send, so that the common pairs and the version suffix
// are added. The mission's type is not sent.
void AnalysisInstance::MissionStart(std::string_view mission, MissionType /*type*/) {
    Event("MissionStart", {"LevelName", mission});
}

void AnalysisInstance::MissionCompleted(std::string_view mission) {
    Event("MissionCompleted", {"LevelName", mission});
}

void AnalysisInstance::Send(const std::string& name, AnalysisParams params) {
    if (AnalysisDebug::IsDebug()) {
        LogEvent(name, params);
    }
    const AnalysisClients& clients = AnalysisClients::Current();
    if (clients.appEvents->IsInitialized()) {
        SendAppEvent(*clients.appEvents, name, params);
    }
    const Ref<FireBaseSDKManager> firebase = FireBaseSDKManager::Instance();
    // The manager is missing until its OnCreate has run, and its `app` may still be empty after
    // that, hence both tests. The texts are made once and serve both services.
    if (firebase && firebase->app) {
        const AnalysisTexts texts = AnalysisUtil::ToTexts(params);
        firebase->app->LogEvent(name, texts);
        clients.attribution->TrackRichEvent(name, texts);
    }
}

}  // namespace Zanvo
