/*
 * Makes the services' types known to the registry and ties the app's hooks to analytics, crash
 * reports and adverts, so that the app calls them only through AppHooks.
 */
#include "services/services.h"

#include "app/app_hooks.h"
#include "engine/reflect/type_registry.h"
#include "services/ads/ad_interface.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_setting.h"
#include "services/ads/advert_film.h"
#include "services/analytics/analysis_clients.h"
#include "services/analytics/analysis_instance.h"
#include "services/analytics/analysis_manager.h"
#include "services/analytics/firebase_sdk_manager.h"
#include "services/notify/local_notify.h"
#include "services/notify/local_notify_plugin.h"

namespace fendrake {

void RegisterServiceTypes(TypeRegistry& registry) {
    registry.Add<Zanvo::SDKSetting, Zanvo::ShareSetting, Zanvo::ADSetting, Zanvo::AnalysisSetting>();
    registry.Add<ADInterface, AdvertFilm, Zanvo::FireBaseSDKManager, LocalNotify>();
}

void ConnectServices() {
    // Comes first so that the plugin classes exist by the time a notification bridge looks them
    // up.
    LocalNotifyPlugin::Install();

    AppHooks& hooks = AppHooks::Current();
    // Assignment replaces an earlier handler, whereas `+=` below adds one, so a second call of
    // ConnectServices would add the banner handler again.
    hooks.sendAnalytics = [](std::string_view event, std::string_view key, std::string_view value) {
        Zanvo::AnalysisManager::Instance().Event(event, {key, value});
    };
    hooks.reportCrash = [](const std::exception& error) {
        // The client is looked up at the moment of the crash report, not when the hook is set.
        Zanvo::AnalysisClients::Current().firebase->ReportCrash(error);
    };
    hooks.onLeavingBattle += [] {
        // There may be no advert channel, and then there is no banner to close.
        if (const Ref<Zanvo::ADChannelBase> channel = Zanvo::ADManager::Instance()) {
            channel->CloseBanner();
        }
    };
}

}  // namespace fendrake
