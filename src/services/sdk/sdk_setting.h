#pragma once

#include "engine/assets/resources.h"
#include "engine/core/per_engine.h"
#include "framework/framework.h"

namespace Zanvo::SDK {

/// The paths at which a service's settings are sought, the most particular first.
std::vector<std::string> SettingPaths(std::string_view fileName);

/// The settings asset of a service, in "Setting/" under T's name. A variant in "Setting/Android/" wins over it, and in
/// debug mode one in "Setting/Debug/" wins over both.
template <class T>
class SettingBase : public Asset {
public:
    /// The asset loaded last, if any.
    static Ref<T> Instance() { return PerEngine<Ref<T>>(); }
    /// Loads on first use; empty when there is no such asset.
    static Ref<T> Ins() { return Instance() ? Instance() : Load(ClassOf<T>().name); }

    static Ref<T> Load(std::string_view fileName) {
        Ref<T> found;
        for (const std::string& path : SettingPaths(fileName)) {
            found = found ? found : Resources::Load<T>(path);
        }
        return PerEngine<Ref<T>>() = found;
    }

    static void Unload() { PerEngine<Ref<T>>() = {}; }
    static void Reload() { Unload(); }
};

}  // namespace Zanvo::SDK

namespace Zanvo {

/// The switches that all services share.
class SDKSetting : public SDK::SettingBase<SDKSetting> {
public:
    static void Describe(Type<SDKSetting>& type);

    std::string AppMarketUrl() const { return "market://details?id=" + PackageName; }

    bool DebugMode = false;
    bool DebugLog = true;
    std::string PackageName;
    std::string StoreAppID;
};

/// What a shared link says about the game.
class ShareSetting : public SDK::SettingBase<ShareSetting> {
public:
    static void Describe(Type<ShareSetting>& type);

    std::string ShareUrl;
    std::string ShareTitle;
    std::string ShareDesc;
};

}  // namespace Zanvo
