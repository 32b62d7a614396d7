#pragma once

#include "app/config/script_config.h"
#include "app/model/singleton.h"

namespace fendrake {

/// Where the game and its makers are found.
class PlatformConfig : public BaseScriptConfig<PlatformConfig> {
public:
    static void Describe(Type<PlatformConfig>& type);

    std::string appId;
    /// The makers' page, in the social network's app and on the web.
    std::string pageDeepLink;
    std::string pageAddress;
};

/// Opens other apps on a phone, through the platform's "Activity". A desktop has none, and so no app is installed.
class PlatformManager : public Singleton<PlatformManager> {
public:
    void OpenAppMarket() const { openAPPinMarket(PlatformConfig::Instance().appId); }
    void openAPPinMarket(const std::string& appid) const;
    bool JudgeHaveApp(std::string_view pageName) const;
    void OpenFacebook() const;
};

}  // namespace fendrake
