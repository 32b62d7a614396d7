#pragma once

#include "battle/combatants/parts/character_base.h"
#include "engine/assets/asset.h"

namespace fendrake::Volleron {

/// Only a label, for conditions to ask after: the asset's class decides what a feature does.
NAMED_ENUM(FeatureType, AddHp = 10, ChangeOtherWithInvinable = 20, ChangeOtherWithRestoreHp, ChangeOtherWithShift,
           ChangeOtherWithTransparent, ChangeSize = 30, Meteorite = 40, Track = 50, Transparent = 60, IceWall = 70,
           ChainStyle = 80, ReduceDamageFeature = 90);

/// An enemy's extra ability. It is authored as an asset, and each enemy normally works on a copy of its own.
class FeatureBase : public Asset {
public:
    static void Describe(engine::Type<FeatureBase>& type);

    // A feature that is under way ignores the first two; a finished one can be used again.
    void Init(EnemyBase& enemy);
    void OnStart();
    void OnUpdate(float deltaTime) { OnUpdateImpl(deltaTime); }
    void OnFinish();

    FeatureType Type{};
    /// Off for one that is handed on already under way.
    bool NeedInstantiate = true;
    Ref<EnemyBase> Enemy;
    bool Inited = false;
    bool Active = false;

protected:
    virtual void OnStartImpl() {}
    virtual void OnUpdateImpl(float /*deltaTime*/) {}
    virtual void OnFinishImpl() {}

    SceneObject& EnemyTrans() const;
    static Ref<TankBase> Player();
};

}  // namespace fendrake::Volleron
