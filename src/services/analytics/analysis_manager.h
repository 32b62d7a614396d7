#pragma once

#include "services/analytics/analysis_base.h"

/// The analytics service, and what it says about the player with every event.
namespace Zanvo::AnalysisManager {

inline constexpr bool EnableAnalysis = true;

/// Created and initialised on first use.
AnalysisBase& Instance();

/// A random name for this installation, which tells nothing about the machine.
std::string UserID();
/// The day and the version of the first launch, stored when they are first asked for.
std::string RegisterTime();
std::string RegisterVersion();
/// Like RegisterTime, by the dashboards' clock: UTC + 8.
std::string EventTime();
std::string AnalysisUserID();

}  // namespace Zanvo::AnalysisManager
