/*
 * Rates each network adapter and reports the best rating, or None when the system's list cannot be
 * had.
 */
#include "engine/platform/network.h"

#include <algorithm>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

Reachability ReachabilityOf(const ifaddrs& adapter) {
    const bool hasAddress =
        adapter.ifa_addr && (adapter.ifa_addr->sa_family == AF_INET || adapter.ifa_addr->sa_family == AF_INET6);
    // Loopback is left out because it is up even on a machine with no network.
    if (!hasAddress || !(adapter.ifa_flags & IFF_RUNNING) || (adapter.ifa_flags & IFF_LOOPBACK)) {
        return Reachability::None;
    }
    // Mobile modems are named "wwan0" or "wwp0s20u4".
    return std::string_view(adapter.ifa_name).starts_with("ww") ? Reachability::Carrier : Reachability::LocalArea;
}

}  // namespace

Reachability NetworkReachability() {
    Reachability best = Reachability::None;
    if (ifaddrs* adapters = nullptr; getifaddrs(&adapters) == 0) {
        for (const ifaddrs* adapter = adapters; adapter; adapter = adapter->ifa_next) {
            // This relies on the order of the enum, None < Carrier < LocalArea: a running "wwan0"
            // beside a running "eth0" gives LocalArea.
            best = std::max(best, ReachabilityOf(*adapter));
        }
        freeifaddrs(adapters);
    }
    return best;
}

}  // namespace engine
