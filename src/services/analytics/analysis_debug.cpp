/*
 * Writes coloured log lines under one title, with a per-engine switch that callers flip through
 * the reference from IsDebug.
 */
#include "services/analytics/analysis_debug.h"

#include "engine/core/per_engine.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {
namespace {

constexpr std::string_view kTitle = "Analysis";

struct DebugSwitch {
    bool on = true;
};

}  // namespace

bool& AnalysisDebug::IsDebug() {
    return PerEngine<DebugSwitch>().on;
}

// Doesn't look at the switch, unlike Warning and Error; AnalysisInstance::Send tests it before
// logging an event.
void AnalysisDebug::Log(std::string_view msg) {
    LogTagged("green", kTitle, msg);
}

void AnalysisDebug::Warning(std::string_view msg) {
    if (IsDebug()) {
        LogTagged("yellow", kTitle, msg);
    }
}

void AnalysisDebug::Error(std::string_view msg) {
    if (IsDebug()) {
        LogTagged("red", kTitle, msg);
    }
}

}  // namespace Zanvo
