#pragma once

#include <string_view>

/// The log of the analytics service.
namespace Zanvo::AnalysisDebug {

/// Whether events, warnings and errors are logged; at first they are.
bool& IsDebug();

void Log(std::string_view msg);
void Warning(std::string_view msg);
void Error(std::string_view msg);

}  // namespace Zanvo::AnalysisDebug
