#pragma once

#include "engine/scene/component.h"
#include "services/sdk/sdk_info.h"

namespace Zanvo {

NAMED_ENUM(SDKLoginType, Channel, QQ, WeChat);

/// The services of a store's SDK. By itself it stands for having none: requests go unanswered and queries give
/// defaults. The `On...` operations take the SDK's replies, which arrive as messages of those names on the main thread.
class SDKBase : public Component {
public:
    using Callback = Delegate<void(bool)>;

    static void Describe(Type<SDKBase>& type);

    virtual void Init(const Callback& onDone);
    virtual void OnInit(std::string_view result);
    virtual void CheckUpdate() {}
    virtual void OnCheckUpdate(std::string_view /*result*/) {}

    virtual void Login(SDKLoginType type, const std::string& account, const Callback& onDone);
    virtual void Login(const std::string& /*account*/, const Callback& /*onDone*/) {}
    virtual void OnLogin(std::string_view /*result*/) {}
    virtual void SwitchAccount(const std::string& /*account*/) {}
    virtual void OnSwitchAccount(std::string_view /*result*/) {}
    virtual void Logout() { ForgetUser(); }
    virtual void OnLogout(std::string_view /*result*/) {}

    virtual void OnDownloadStart(std::string_view /*result*/) {}
    virtual void OnDownloadSuccess(std::string_view /*result*/) {}
    virtual void OnDownloadFail(std::string_view /*result*/) {}
    virtual void OnDownLoadProgress(std::string_view /*result*/) {}

    virtual void ShowFloatWindow() {}
    virtual void HideFloatWindow() {}
    virtual void PushPlayerInfo(const std::optional<SDKPlayerInfo>& /*info*/) {}
    virtual void OnPushPlayerInfo(std::string_view /*result*/) {}
    virtual void ExitGame() { OnExitGame({}); }
    virtual void OnExitGame(std::string_view result);

    virtual bool IsSupport(const std::string& /*method*/) { return false; }
    virtual std::string GetDeviceID() { return {}; }
    virtual std::string GetUserID() { return UserID; }
    virtual std::string GetLoginID() { return fmt::format("{}_{}", GetChannelID(), GetUserID()); }
    virtual int GetChannelID() { return 0; }
    virtual std::string GetChannelName() { return "Default"; }
    virtual int GetCityId() { return 999999; }
    virtual int GetProvinceId() { return 999998; }
    virtual int GetNetworkID() { return 0; }
    virtual std::string GetVersionCode() { return "1.0.0"; }
    virtual std::string GetTitleName() { return "Zanvo Game Tools"; }
    virtual bool IsNetworkConnected();
    virtual int GetChannelType() { return 1; }

    bool IsInited = false;
    bool IsLogIn = false;
    bool IsSwitchAccount = false;
    std::string UserID;
    Callback OnInited;
    Callback OnLogined;

protected:
    void ForgetUser();
};

// Platforms whose SDK adds nothing.
class SDKEditorBase : public SDKBase {};
class SDKiOSBase : public SDKBase {};
class SDKWindowsBase : public SDKBase {};

}  // namespace Zanvo
