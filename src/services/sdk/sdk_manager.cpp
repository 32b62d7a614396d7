/*
 * Keeps one current bridge per engine and drives its start. Attach stores and initialises it; the
 * reply leads to OnInited, which checks for updates and logs in, and a successful login shows the
 * float window and sends the player's data.
 */
#include "services/sdk/sdk_manager.h"

#include "engine/core/per_engine.h"
#include "engine/scene/scene_object.h"
#include "services/sdk/sdk_debug.h"

namespace Zanvo {
namespace {

void CreatePlainBridge() {
    SDKDebug::Log("SDKManager Init");
    const Ref<SceneObject> object = SceneObject::Create("SDKManager");
    object->hideFlags = HideFlags::HideInHierarchy;
    object->KeepAcrossScenes();
    SDKBase& sdk = *object->AddComponent<SDKBase>();
    SDKDebug::Log("Platform : Without SDK\t Channel ：" + sdk.GetChannelName());
    SDKManager::Attach(sdk);
}

// Runs after a failed start too, since the flag is ignored.
void OnInited(bool /*success*/) {
    SDKBase& sdk = *SDKManager::Instance();
    sdk.CheckUpdate();
    if (!sdk.IsLogIn) {
        sdk.Login("", &SDKManager::LoginCallBack);
    }
}

}  // namespace

Ref<SDKBase> SDKManager::Instance() {
    // A bridge attached before the first call here keeps the plain one from being created.
    if (!PerEngine<Ref<SDKBase>>()) {
        CreatePlainBridge();
    }
    return PerEngine<Ref<SDKBase>>();
}

void SDKManager::Attach(SDKBase& sdk) {
    // Must come before Init: OnInited asks for Instance, which would otherwise create a plain
    // bridge or return the previous one.
    PerEngine<Ref<SDKBase>>() = sdk;
    sdk.Init(&OnInited);
}

void SDKManager::LoginCallBack(bool result) {
    if (result) {
        Instance()->ShowFloatWindow();
        Instance()->PushPlayerInfo(SDKPlayerInfo::Get());
    }
}

}  // namespace Zanvo
