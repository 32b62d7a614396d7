/*
 * Gives the service tests an engine with the app's and the services' types registered and the
 * services connected. Registration goes to the current TypeRegistry, so it is repeated after each
 * engine restart.
 */
#pragma once

#include "app/app_types.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace fendrake {

class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        Log::SetPrinting(false);
        Connect();
    }

    void Restart() {
        RestartEngine();
        Connect();
    }

    // Kept out of the constructor so that a test can also look at the time before the services
    // run.
    static Ref<SceneObject> StartServices() { return Instantiate(*Resources::Load<SceneObject>("Prefabs/Services")); }

private:
    static void Connect() {
        RegisterAppTypes(TypeRegistry::Current());
        RegisterServiceTypes(TypeRegistry::Current());
        ConnectServices();
    }
};

}  // namespace fendrake
