/*
 * Creates the analytics service on first use and supplies the identity and times that EventWith
 * adds to events. The installation's ID and its first day and version are kept in Preferences,
 * while event times are computed at each call.
 */
#include "services/analytics/analysis_manager.h"

#include "engine/core/guid.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "services/analytics/analysis_debug.h"
#include "services/analytics/analysis_instance.h"

namespace Zanvo {
namespace {

// Moves the time itself, so the day can differ from the UTC day: 20:00 UTC becomes 04:00 on the
// next day.
DateTime DashboardNow() {
    return Clock::UtcNow() + std::chrono::hours(8);
}

std::string DayStamp(DateTime time) {
    return fmt::format("{:04}{:02}{:02}", time.Year(), time.Month(), time.Day());
}

// Zero padding gives every part a fixed width: 9:05:07 becomes "090507" after the day and a
// hyphen.
std::string TimeStamp(DateTime time) {
    return fmt::format("{}-{:02}{:02}{:02}", DayStamp(time), time.Hour(), time.Minute(), time.Second());
}

// An empty stored text counts as missing. `first` runs only in that case, so later calls return
// what the first one stored.
std::string StoredOnce(std::string_view key, std::string (*first)()) {
    if (Preferences::GetString(key).empty()) {
        Preferences::SetString(key, first());
    }
    return Preferences::GetString(key);
}

std::unique_ptr<AnalysisBase> CreateInstance() {
    AnalysisDebug::Log("Analysis Init.");
    if (!AnalysisManager::EnableAnalysis) {
        AnalysisDebug::Log("Analysis not use.");
        return std::make_unique<AnalysisBase>();
    }
    AnalysisDebug::Log("Analysis FB / GA / Firebase.");
    return std::make_unique<AnalysisInstance>();
}

}  // namespace

AnalysisBase& AnalysisManager::Instance() {
    auto& instance = PerEngine<std::unique_ptr<AnalysisBase>>();
    if (!instance) {
        // Stored before Init runs, so a call to Instance from within Init finds this object
        // instead of creating a second one.
        instance = CreateInstance();
        instance->Init();
    }
    return *instance;
}

std::string AnalysisManager::UserID() {
    return StoredOnce("InstallationID", [] { return Guid::New().ToString(); });
}

std::string AnalysisManager::RegisterTime() {
    return StoredOnce("FirstLaunchTime", [] { return DayStamp(DashboardNow()); });
}

std::string AnalysisManager::RegisterVersion() {
    return StoredOnce("FirstLaunchVersion", [] { return Platform::Current().version; });
}

std::string AnalysisManager::EventTime() {
    return TimeStamp(DashboardNow());
}

// The day before the plus sign is by the UTC + 8 clock, the stamp after it by plain UTC.
std::string AnalysisManager::AnalysisUserID() {
    return fmt::format("{}_{}+{}", UserID(), RegisterTime(), TimeStamp(Clock::UtcNow()));
}

}  // namespace Zanvo
