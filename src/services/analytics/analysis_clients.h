#pragma once

#include "engine/core/delegate.h"
#include "services/analytics/analysis_params.h"

// What the game needs of the outside services. They are called, and call back, on the main thread.
namespace Zanvo {

class AppEventsClient {
public:
    virtual ~AppEventsClient() = default;

    /// `onGameShown` tells when the client covers the game with a screen of its own, and when it is gone again.
    virtual void Init(Action onComplete, Delegate<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogAppEvent(const std::string& name, double valueToSum, const AnalysisParams& params) = 0;
};

class FirebaseApp {
public:
    virtual ~FirebaseApp() = default;

    virtual void LogEvent(const std::string& name, const AnalysisTexts& params) = 0;
};

class FirebaseClient {
public:
    static constexpr int kAvailable = 0;

    virtual ~FirebaseClient() = default;

    /// Empty while the service is not available.
    virtual std::shared_ptr<FirebaseApp> DefaultApp() = 0;
    virtual void CheckDependencies(Delegate<void(int status)> onChecked) = 0;
    virtual void ReportCrash(const std::exception& error) = 0;
};

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppID(const std::string& id) = 0;
    virtual void Start(const std::string& key, const std::string& callbackReceiver) = 0;
    virtual void TrackRichEvent(const std::string& name, const AnalysisTexts& params) = 0;
};

/// The running game's clients: those of LocalAnalysisClients, unless others are put here before the first event.
struct AnalysisClients {
    static AnalysisClients& Current();

    std::shared_ptr<AppEventsClient> appEvents;
    std::shared_ptr<FirebaseClient> firebase;
    std::shared_ptr<AttributionClient> attribution;
};

}  // namespace Zanvo
