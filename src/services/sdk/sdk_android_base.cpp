/*
 * Passes requests to the platform's SDK by method name and acts on the replies, which come back
 * separately as JSON text. A request therefore yields no result of its own: the outcome reaches
 * the game through the stored callbacks OnInited and OnLogined. SDKResult sorts each reply into
 * success or failure, and an unreadable one triggers neither callback.
 */
#include "services/sdk/sdk_android_base.h"

#include "engine/engine.h"
#include "services/sdk/sdk_debug.h"
#include "services/sdk/sdk_result.h"

namespace Zanvo {

// Creates the helper on the first call and hands out the same one afterwards.
const CrossPlatform::AndroidHelper& SDKAndroidBase::Helper() {
    return _androidHelper ? *_androidHelper : _androidHelper.emplace(SDKGlobal::DefaultSDKPackageName, "getInstance");
}

void SDKAndroidBase::Request(std::string_view logLine, std::string_view method, const NativeArguments& args) {
    SDKDebug::Log(logLine);
    Helper().Invoke(method, args);
}

void SDKAndroidBase::Init(const Callback& onDone) {
    SDKBase::Init(onDone);
    Request("init", "init");
}

void SDKAndroidBase::OnInit(std::string_view result) {
    const auto onSuccess = [this](const SDKResult&) {
        // Set before the callback, so that whatever OnInited starts already finds the SDK
        // initialised.
        IsInited = true;
        OnInited(true);
    };
    SDKResult::OnResult("Init", result, onSuccess, [](int, const std::string&) { Engine::RequestQuit(); });
}

void SDKAndroidBase::CheckUpdate() {
    Request("checkUpdate", "checkUpdate");
}

void SDKAndroidBase::OnCheckUpdate(std::string_view result) {
    SDKResult::OnResult("CheckUpdate", result);
}

// The other login types send their number ahead of the account. Their reply also ends in OnLogin,
// and so goes to whichever callback was stored last.
void SDKAndroidBase::Login(SDKLoginType type, const std::string& account, const Callback& onDone) {
    if (type == SDKLoginType::Channel) {
        Login(account, onDone);
    } else {
        Request("Login " + account, "login", {static_cast<int>(type), account});
    }
}

void SDKAndroidBase::Login(const std::string& account, const Callback& onDone) {
    // An empty callback leaves the former one in place. OnSwitchAccount relies on this when it
    // logs in again with `{}`.
    if (onDone) {
        OnLogined = onDone;
    }
    Request("Login " + account, "login", {account});
}

// A success code alone is not enough: {"code":"0"} without "playerID" reads as an empty text, logs
// an error and reports false.
void SDKAndroidBase::OnLogin(std::string_view result) {
    const auto onSuccess = [this](const SDKResult& reply) {
        const bool hasPlayer = !reply.Get("playerID").empty();
        if (!hasPlayer) {
            SDKDebug::Error("Login SDK Fail ! plsyrtID is null !");
        }
        OnLogined(hasPlayer);
    };
    SDKResult::OnResult("Login", result, onSuccess, [this](int, const std::string&) { OnLogined(false); });
}

void SDKAndroidBase::SwitchAccount(const std::string& account) {
    Request("SwitchAccount " + account, "login", {account});
}

void SDKAndroidBase::OnSwitchAccount(std::string_view result) {
    SDKResult::OnResult("SwitchAccount", result, [this](const SDKResult&) {
        // Feeds OnLogout a success reply made here, so the old user is forgotten before the new
        // login is requested.
        OnLogout(SDKResult::Success().ToString());
        Login("", {});
    });
}

void SDKAndroidBase::Logout() {
    Request("Logout", "logout");
}

// The user is forgotten only when the SDK confirms the logout; after a failure the local state
// stays as it was.
void SDKAndroidBase::OnLogout(std::string_view result) {
    SDKResult::OnResult("Logout", result, [this](const SDKResult&) { ForgetUser(); });
}

void SDKAndroidBase::ShowFloatWindow() {
    Request("ShowFloatWindow ", "showFloatWindow");
}

void SDKAndroidBase::HideFloatWindow() {
    Request("HideFloatWindow ", "hideFloatWindow");
}

// SDKPlayerInfo::Get may come back with nothing, in which case no request is made.
void SDKAndroidBase::PushPlayerInfo(const std::optional<SDKPlayerInfo>& info) {
    if (info) {
        Request("PushPlayerInfo ", "pushPlayerInfo", {info->ToJson()});
    }
}

void SDKAndroidBase::OnPushPlayerInfo(std::string_view result) {
    SDKResult::OnResult("PushPlayerInfo", result);
}

void SDKAndroidBase::ExitGame() {
    Request("Exit Game", "exitGame");
}

void SDKAndroidBase::OnExitGame(std::string_view result) {
    // Only a success reply quits; on a failure the game goes on running.
    SDKResult::OnResult("ExitGame", result, [](const SDKResult&) { Engine::RequestQuit(); });
}

std::string SDKAndroidBase::GetDeviceID() {
    if (UserID.empty()) {
        UserID = Helper().Invoke<std::string>("getDeviceID");
    }
    return UserID;
}

}  // namespace Zanvo
