/*
 * Holds the behaviour of a bridge without an SDK, and registers the reply operations under the
 * names by which messages reach them. Derived bridges build on Init and ForgetUser for the state
 * they share.
 */
#include "services/sdk/sdk_base.h"

#include "engine/engine.h"
#include "engine/platform/network.h"

namespace Zanvo {

// The pointers are to virtual methods, so a message runs the override of the actual bridge. A new
// reply needs an entry here to be reachable by name.
void SDKBase::Describe(Type<SDKBase>& type) {
    using Self = SDKBase;
    type.Extends<Component>().Action("OnInit", &Self::OnInit).Action("OnCheckUpdate", &Self::OnCheckUpdate);
    type.Action("OnLogin", &Self::OnLogin).Action("OnSwitchAccount", &Self::OnSwitchAccount);
    type.Action("OnLogout", &Self::OnLogout).Action("OnPushPlayerInfo", &Self::OnPushPlayerInfo);
    type.Action("OnDownloadStart", &Self::OnDownloadStart).Action("OnDownloadSuccess", &Self::OnDownloadSuccess);
    type.Action("OnDownloadFail", &Self::OnDownloadFail).Action("OnDownLoadProgress", &Self::OnDownLoadProgress);
    type.Action("OnExitGame", &Self::OnExitGame);
}

// Only stores the callback. It fires in OnInit, which here reports false whatever the reply says.
void SDKBase::Init(const Callback& onDone) {
    if (onDone) {
        OnInited = onDone;
    }
}

void SDKBase::OnInit(std::string_view /*result*/) {
    IsInited = false;
    OnInited(false);
}

void SDKBase::Login(SDKLoginType type, const std::string& account, const Callback& onDone) {
    if (type == SDKLoginType::Channel) {
        // Resolves to the virtual two-argument overload; the other login types are ignored without
        // calling `onDone`.
        Login(account, onDone);
    }
}

void SDKBase::OnExitGame(std::string_view /*result*/) {
    Engine::RequestQuit();
}

bool SDKBase::IsNetworkConnected() {
    return NetworkReachability() != Reachability::None;
}

void SDKBase::ForgetUser() {
    IsLogIn = false;
    UserID.clear();
}

}  // namespace Zanvo
