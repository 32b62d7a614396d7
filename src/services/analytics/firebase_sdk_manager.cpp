/*
 * Registers itself as the engine's instance and fetches the Firebase app, once at creation and
 * again when the dependency check succeeds.
 */
#include "services/analytics/firebase_sdk_manager.h"

#include "engine/core/log.h"
#include "engine/core/per_engine.h"
#include "services/analytics/analysis_clients.h"

namespace Zanvo {

Ref<FireBaseSDKManager> FireBaseSDKManager::Instance() {
    return PerEngine<Ref<FireBaseSDKManager>>();
}

void FireBaseSDKManager::OnCreate() {
    PerEngine<Ref<FireBaseSDKManager>>() = this;
    FirebaseClient& client = *AnalysisClients::Current().firebase;
    app = client.DefaultApp();
    // Comes last because the client may call back before this returns, as LocalFirebase does; its
    // callback then sets `app` again.
    client.CheckDependencies({this, &FireBaseSDKManager::OnDependenciesChecked});
}

void FireBaseSDKManager::OnDependenciesChecked(int status) {
    if (status == FirebaseClient::kAvailable) {
        app = AnalysisClients::Current().firebase->DefaultApp();
    } else {
        // `app` keeps whatever DefaultApp gave in OnCreate.
        Log::Error("Could not resolve all Firebase dependencies: {}", status);
    }
}

}  // namespace Zanvo
