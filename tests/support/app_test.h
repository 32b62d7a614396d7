#pragma once

#include "app/app_types.h"
#include "app/model/controller.h"
#include "app/save/game_save.h"
#include "engine/reflect/type_registry.h"
#include "engine/routine/time.h"
#include "support/engine_test.h"

namespace fendrake {

/// Runs models and controllers without any scene.
class AppTest : public EngineTest {
protected:
    /// Registers the models and controllers under test, and fills in hooks, in each new engine.
    virtual void Prepare(TypeRegistry& /*registry*/) {}

    void SetUp() override { StartRules(); }

    /// Loads the stored game, if there is one, and starts the controllers. They are ticked with every frame.
    void StartRules() {
        RegisterAppTypes(TypeRegistry::Current());
        Prepare(TypeRegistry::Current());
        for (const RoutineHandle loading = StartDetached(GameSave::Instance().LoadData()); loading.IsRunning();) {
            RunFrames();
        }
        Engine::On(Phase::Input, [] { SingletonManager::Instance().Update(Time::Delta()); });
    }

    /// Saves, lets that much time pass with the game closed, and starts it again.
    void SaveAndReload(TimeSpan closedFor = {}) {
        GameSave::Instance().SaveData();
        RestartEngine();
        clock->Advance(closedFor);
        StartRules();
    }
};

}  // namespace fendrake
