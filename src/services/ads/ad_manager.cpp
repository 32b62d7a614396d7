/*
 * Owns the advert channel, one per engine, and starts it with the settings asset that bears its
 * name.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/log.h"
#include "services/ads/ad_admob.h"
#include "services/ads/ad_setting.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {
namespace {

std::unique_ptr<ADChannelBase>& Channel() {
    return PerEngine<std::unique_ptr<ADChannelBase>>();
}

}  // namespace

Ref<ADChannelBase> ADManager::Instance() {
    return Channel().get();
}

void ADManager::Init() {
    SDKDebug::Log(kADLogTitle, "Init.");
    SDKDebug::Log(kADLogTitle, "Init AD Mobile.");
    // Stored before the settings are looked up, so Instance() is filled after Init even when they
    // are missing; ADInterface::OnCreate relies on that.
    Channel() = std::make_unique<ADAdMob>();
    if (const Ref<ADSetting> setting = ADSetting::Load("ADAdMob")) {
        Channel()->Init(*setting);
    } else {
        Log::Error("ADSetting not found!!!");
    }
}

}  // namespace Zanvo
