#pragma once

#include "battle/behaviours/features/feature_base.h"
#include "battle/combatants/enemy/enemy_base.h"
#include "battle/combatants/parts/character_parts.h"
#include "engine/routine/routine.h"

namespace fendrake::Volleron {

/// A feature that is one routine on its enemy. Its waits count the game's time, not the enemy's own.
class RoutineFeature : public FeatureBase {
protected:
    virtual Routine Run() = 0;

    void OnStartImpl() override { running = Enemy->StartRoutine(Run()); }
    void OnFinishImpl() override { running.Stop(); }

    /// Waits for the top of a bounce.
    auto BounceTop() const {
        return Until([this] { return std::abs(Enemy->Move->Velocity.y) <= kStillEnough; });
    }
    void SetHanging(bool hanging) const { Enemy->Move->Active = !hanging; }

private:
    static constexpr float kStillEnough = 0.5f;

    RoutineHandle running;
};

}  // namespace fendrake::Volleron
