/*
 * Declares the bridge that replaces the do-nothing defaults of SDKBase with calls to an SDK class.
 * Requests such as Login get their answer later through the matching `On...` override, while
 * queries such as GetChannelID return the SDK's value directly. Both kinds go through one helper
 * object, which the bridge creates when it is first needed.
 */
#pragma once

#include "services/native/android_helper.h"
#include "services/sdk/sdk_base.h"

namespace Zanvo {

namespace SDKGlobal {
// Names the class that is looked up at run time, so it has to match the SDK's class exactly.
inline constexpr const char* DefaultSDKPackageName = "com.Zanvo.SDK.SDKManager";
}

/// Calls the platform's SDK class by name, and reads its JSON replies.
class SDKAndroidBase : public SDKBase {
public:
    // Stores `onDone` before sending the request, so that the reply finds it.
    void Init(const Callback& onDone) override;
    /// A failure quits the game.
    void OnInit(std::string_view result) override;
    void CheckUpdate() override;
    void OnCheckUpdate(std::string_view result) override;

    /// Only the channel's own login keeps `onDone`.
    void Login(SDKLoginType type, const std::string& account, const Callback& onDone) override;
    // `onDone` stays stored after the reply and serves later logins that bring no callback.
    void Login(const std::string& account, const Callback& onDone) override;
    void OnLogin(std::string_view result) override;
    void SwitchAccount(const std::string& account) override;
    // On success this clears the user and logs in again with an empty account.
    void OnSwitchAccount(std::string_view result) override;
    void Logout() override;
    void OnLogout(std::string_view result) override;

    void ShowFloatWindow() override;
    void HideFloatWindow() override;
    void PushPlayerInfo(const std::optional<SDKPlayerInfo>& info) override;
    void OnPushPlayerInfo(std::string_view result) override;
    // Unlike the base class, this does not quit by itself but waits for OnExitGame.
    void ExitGame() override;
    void OnExitGame(std::string_view result) override;

    // The queries from here on ask the SDK anew at each call, apart from GetDeviceID, and write no
    // log line.
    bool IsSupport(const std::string& method) override { return Helper().Invoke<bool>("isSupport", {method}); }
    std::string GetDeviceID() override;
    std::string GetUserID() override { return Helper().Invoke<std::string>("getUserID"); }
    int GetChannelID() override { return Helper().Invoke<int>("getChannelID"); }
    std::string GetChannelName() override { return Helper().Invoke<std::string>("getChannelName"); }
    int GetCityId() override { return Helper().Invoke<int>("getCityId"); }
    int GetProvinceId() override { return Helper().Invoke<int>("getProvinceId"); }
    int GetNetworkID() override { return Helper().Invoke<int>("getNetworkID"); }
    std::string GetVersionCode() override { return Helper().Invoke<std::string>("getVersionCode"); }

private:
    const CrossPlatform::AndroidHelper& Helper();
    // Logs first, then invokes; whatever the SDK method returns is dropped.
    void Request(std::string_view logLine, std::string_view method, const NativeArguments& args = {});

    // Empty until Helper is first called, so creating the bridge does not yet reach for the SDK
    // class.
    std::optional<CrossPlatform::AndroidHelper> _androidHelper;
};

}  // namespace Zanvo
