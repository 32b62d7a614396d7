/*
 * Hands out the engine's client slot by reference, so it can be replaced; an empty slot is filled
 * on access.
 */
#include "services/ads/admob_client.h"

#include "engine/core/per_engine.h"
#include "services/ads/local_ad_client.h"

namespace Zanvo {

std::unique_ptr<AdMobClient>& AdMobClient::Current() {
    auto& client = PerEngine<std::unique_ptr<AdMobClient>>();
    if (!client) {
        client = std::make_unique<fendrake::LocalAdClient>();
    }
    return client;
}

}  // namespace Zanvo
