/*
 * Decides where settings are sought and describes their fields for loading. SettingBase::Load
 * keeps the first asset found along these paths, so their order is their priority.
 */
#include "services/sdk/sdk_setting.h"

namespace Zanvo {

std::vector<std::string> SDK::SettingPaths(std::string_view fileName) {
    std::vector<std::string> paths;
    // SDKSetting is left out because asking for its DebugMode while it is being loaded would load
    // it again without end. It therefore has no debug variant. For another name X in debug mode
    // the order is Setting/Debug/X, Setting/Android/X, Setting/X.
    if (fileName != ClassOf<SDKSetting>().name && SDKSetting::Ins()->DebugMode) {
        paths.push_back(fmt::format("Setting/Debug/{}", fileName));
    }
    paths.push_back(fmt::format("Setting/Android/{}", fileName));
    paths.push_back(fmt::format("Setting/{}", fileName));
    return paths;
}

void SDKSetting::Describe(Type<SDKSetting>& type) {
    type.Extends<Asset>().Field("DebugMode", &SDKSetting::DebugMode).Field("DebugLog", &SDKSetting::DebugLog);
    type.Field("PackageName", &SDKSetting::PackageName).Field("StoreAppID", &SDKSetting::StoreAppID);
}

void ShareSetting::Describe(Type<ShareSetting>& type) {
    type.Extends<Asset>().Field("ShareUrl", &ShareSetting::ShareUrl).Field("ShareTitle", &ShareSetting::ShareTitle);
    type.Field("ShareDesc", &ShareSetting::ShareDesc);
}

}  // namespace Zanvo
