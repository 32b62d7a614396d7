#pragma once

#include "app/app.h"
#include "engine/core/per_engine.h"
#include "engine/routine/time.h"

namespace fendrake::Volleron {

/// A time scale for all combatants, on top of the engine's. It is not one of the framework's named channels
/// (Zanvo::Timers::TimeShare), which the battle does not use: one scale, which Init sets back to 1 for every battle.
class TimeShare {
public:
    static float GlobalTimeScale() { return PerEngine<TimeShare>().scale; }
    static float GlobalDeltaTime() { return Time::Delta() * GlobalTimeScale(); }
    static void SetTimeScale(float timeScale) { PerEngine<TimeShare>().scale = timeScale; }
    static void Init() { SetTimeScale(1); }

private:
    float scale = 1;
};

}  // namespace fendrake::Volleron
