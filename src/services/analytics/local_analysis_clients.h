#pragma once

#include <filesystem>

#include "services/analytics/analysis_clients.h"

namespace Zanvo {

/// "analytics.jsonl" in the data folder.
std::filesystem::path LocalAnalysisFile();

/// Clients that write what they are told to that file, one JSON object a line. Nothing leaves the machine.
AnalysisClients LocalAnalysisClients();

}  // namespace Zanvo
