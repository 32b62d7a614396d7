#pragma once

#include "battle/behaviours/features/feature_setting.h"
#include "battle/behaviours/tasks/enemy_task.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"

namespace fendrake::Volleron {

class IdleAction : public BehaviourAction {};

/// Brings a new enemy onto the field: a ball glides in through a side wall, and a boss comes down from above.
class BirthAction : public BehaviourAction {
public:
    static void Describe(Type<BirthAction>& type);

    Vec2 BossBirthTargetPos{};

private:
    void OnStartImpl() override;
    TaskStatus OnUpdateImpl(float deltaTime) override;

    Vec2 _fromPos{};
    bool _isSpawnPreMoving = false;
};

/// Lets a ball start bouncing.
class NromalEnemyMoveAction : public BehaviourAction {
    TaskStatus OnUpdateImpl(float deltaTime) override;
};

class AttackAction : public BehaviourAction {
public:
    static void Describe(Type<AttackAction>& type);

    std::shared_ptr<Volleron::BulletData> BulletData;
    std::string SkinName;

private:
    void OnStartImpl() override;
    void OnEnd() override;
};

/// CurrentToRandom picks a point between From and To; Auto goes from edge to edge at VelocityX.
NAMED_ENUM(MoveMode, PointToPoint = 1, CurrentToPoint, CurrentToRandom, Auto);

/// Moves for its duration, bobbing `FloatCount` times on the way.
class MoveAction : public BehaviourAction {
public:
    static void Describe(Type<MoveAction>& type);

    MoveMode Mode{};
    Vec2 From{};
    Vec2 To{};
    float VelocityX = 0;
    float FloatHeight = 0;
    float FloatCount = 0;
    Curve FloatCurve;

private:
    void OnStartImpl() override;
    TaskStatus OnUpdateImpl(float deltaTime) override;

    Vec2 _from{};
    Vec2 _to{};
    float _velocityX = 0;
};

NAMED_ENUM(TeleportType, Random = 1, Point);

class TeleportAction : public BehaviourAction {
public:
    static void Describe(engine::Type<TeleportAction>& type);

    TeleportType Type{};
    Vec2 RandomFrom{};
    Vec2 RandomTo{};
    Vec2 Point{};

private:
    TaskStatus OnUpdateImpl(float deltaTime) override;
};

class SwitchAnimatorAction : public BehaviourAction {
public:
    static void Describe(Type<SwitchAnimatorAction>& type);

    Ref<AnimationSet> Controller;

private:
    TaskStatus OnUpdateImpl(float deltaTime) override;
};

/// Throws one ball towards the middle, unless `MaxExistNumber` others are on the field.
class SpawnEnemyAction : public BehaviourAction {
public:
    static void Describe(Type<SpawnEnemyAction>& type);

    int HpMin = 0;
    int HpMax = 0;
    int LevelMin = 0;
    int LevelMax = 0;
    int MaxExistNumber = 0;
    /// Makes it a special ball.
    Ref<FeatureEnemyData> Data;

private:
    TaskStatus OnUpdateImpl(float deltaTime) override;
    std::shared_ptr<EnemyData> DrawBall() const;
};

/// Runs the enemy's features. It never ends by itself, so it belongs under a parallel task.
class FeatureAction : public BehaviourAction {
    void OnStartImpl() override;
    TaskStatus OnUpdateImpl(float deltaTime) override;
    void OnEnd() override;

    std::vector<std::shared_ptr<FeatureBase>> RuntimeFeatures;
};

}  // namespace fendrake::Volleron
