/*
 * Guards a feature's life so that repeated starts or finishes do nothing, and passes the first of
 * each on to the hooks that subclasses fill.
 */
#include "battle/behaviours/features/feature_base.h"

#include "battle/combatants/enemy/enemy_base.h"
#include "battle/core/modes/game_mode_base.h"

namespace fendrake::Volleron {

void FeatureBase::Describe(engine::Type<FeatureBase>& type) {
    type.Extends<Asset>().Field("Type", &FeatureBase::Type).Field("NeedInstantiate", &FeatureBase::NeedInstantiate);
}

void FeatureBase::Init(EnemyBase& enemy) {
    if (!Inited) {
        Inited = true;
        Enemy = enemy;
    }
}

void FeatureBase::OnStart() {
    if (!Active) {
        Active = true;
        OnStartImpl();
    }
}

void FeatureBase::OnFinish() {
    if (Active) {
        Active = false;
        // Lets Init bind another enemy, while Enemy itself stays set, because OnFinishImpl still
        // needs it.
        Inited = false;
        OnFinishImpl();
    }
}

SceneObject& FeatureBase::EnemyTrans() const {
    return Enemy->Owner();
}

Ref<TankBase> FeatureBase::Player() {
    return GameModeBase::Ins()->Tank;
}

}  // namespace fendrake::Volleron
