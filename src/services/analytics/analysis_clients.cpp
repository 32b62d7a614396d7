/*
 * Keeps one set of clients per engine and returns it by reference, so that callers can replace its
 * members.
 */
#include "services/analytics/analysis_clients.h"

#include "engine/core/per_engine.h"
#include "services/analytics/local_analysis_clients.h"

namespace Zanvo {
namespace {

struct Installed {
    AnalysisClients clients = LocalAnalysisClients();
};

}  // namespace

AnalysisClients& AnalysisClients::Current() {
    return PerEngine<Installed>().clients;
}

}  // namespace Zanvo
