#pragma once

#include "services/ads/ad_channel.h"

/// Keeps the game's one advert channel.
namespace Zanvo::ADManager {

/// Empty before Init.
Ref<ADChannelBase> Instance();
/// Creates the channel. Without its settings asset it stays uninitialised, and never has an advert ready.
void Init();

}  // namespace Zanvo::ADManager
