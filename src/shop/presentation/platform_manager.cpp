/*
 * Opens market pages and the makers' page through the platform's current activity. Each call looks
 * the activity up afresh, and where there is none, links are not opened and no app counts as
 * installed.
 */
#include "shop/presentation/platform_manager.h"

#include "engine/platform/device.h"
#include "services/native/native_object.h"

namespace fendrake {
namespace {

Zanvo::NativeRef CurrentActivity() {
    try {
        return std::get<Zanvo::NativeRef>(Zanvo::NativeObject::FindClass("Activity")->Field("currentActivity"));
    } catch (const Zanvo::NativeError&) {
        // A failed native lookup becomes null, which both users of this function test before they
        // call anything on it.
        return nullptr;
    }
}

void ViewInApp(const std::string& link) {
    if (const Zanvo::NativeRef activity = CurrentActivity()) {
        activity->Call("startActivity", {std::string("ACTION_VIEW"), link});
    }
}

}  // namespace

void PlatformConfig::Describe(Type<PlatformConfig>& type) {
    type.Extends<Asset>().Field("appId", &PlatformConfig::appId);
    type.Field("pageDeepLink", &PlatformConfig::pageDeepLink).Field("pageAddress", &PlatformConfig::pageAddress);
}

void PlatformManager::openAPPinMarket(const std::string& appid) const {
    ViewInApp("market://details?id=" + appid);
}

// The package name must match an installed one exactly, not just in part.
bool PlatformManager::JudgeHaveApp(std::string_view pageName) const {
    const Zanvo::NativeRef activity = CurrentActivity();
    return activity &&
           std::ranges::count(std::get<std::vector<std::string>>(activity->Call("getInstalledPackages", {0})),
                              pageName) > 0;
}

// The deep link is used only when the app is found, otherwise the web address is opened, which
// does not need the activity.
void PlatformManager::OpenFacebook() const {
    if (JudgeHaveApp("com.facebook.katana")) {
        ViewInApp(PlatformConfig::Instance().pageDeepLink);
    } else {
        Links::Open(PlatformConfig::Instance().pageAddress);
    }
}

}  // namespace fendrake
