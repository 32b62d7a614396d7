/*
 * Filters the services' messages by one switch and writes them all at the same log level, told
 * apart by colour.
 */
#include "services/sdk/sdk_debug.h"

#include "engine/core/log.h"
#include "services/sdk/sdk_setting.h"

namespace Zanvo {
namespace {

// Copies the setting when it is created, so a later change to DebugLog does not reach it.
struct LogSwitch {
    bool on = SDKSetting::Ins()->DebugLog;
};

void Write(std::string_view color, std::string_view title, std::string_view msg) {
    if (SDKDebug::ShowLog()) {
        LogTagged(color, title, msg);
    }
}

}  // namespace

// Does not consult the switch itself. "green", "SDK" and "init" give "<color=green>[SDK]</color>",
// a tab and "init".
void LogTagged(std::string_view color, std::string_view title, std::string_view msg) {
    Log::Info("<color={}>[{}]</color>\t{}", color, title, msg);
}

bool SDKDebug::ShowLog() {
    return PerEngine<LogSwitch>().on;
}

void SDKDebug::Log(std::string_view title, std::string_view msg) {
    Write("green", title, msg);
}

void SDKDebug::Warning(std::string_view title, std::string_view msg) {
    Write("yellow", title, msg);
}

void SDKDebug::Error(std::string_view title, std::string_view msg) {
    Write("red", title, msg);
}

}  // namespace Zanvo
