/*
 * Carries out the single steps of an enemy's behaviour tree, such as entering the field, moving,
 * attacking, throwing balls and running features. OnStartImpl settles what a run needs, for
 * instance its start and end points or its copies of features; OnUpdateImpl then does the work, at
 * once or over many updates. Timed actions are paced by Timer and Factor from BehaviourAction, and
 * points authored as screen fractions pass through ScreenToWorld before MoveTo.
 */
#include "battle/behaviours/tasks/enemy_actions.h"

#include "battle/combatants/weapons/character_attack.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/core/settings/battle_settings.h"
#include "engine/reflect/cloner.h"
#include "framework/core/scene/screen_space.h"

namespace fendrake::Volleron {

namespace {

using Zanvo::ScreenSpace;
using Zanvo::RandUtil::RandFloat;
using Zanvo::RandUtil::RandInt;

Vec2 RandomPoint(Vec2 from, Vec2 to) {
    return {RandFloat(from.x, to.x), RandFloat(from.y, to.y)};
}

}  // namespace

void BirthAction::Describe(Type<BirthAction>& type) {
    type.Extends<BehaviourAction>().Field("BossBirthTargetPos", &BirthAction::BossBirthTargetPos);
}

void BirthAction::OnStartImpl() {
    const EnemyData& data = *Enemy->GetEnemyData();
    // Only a normal enemy that was spawned normally glides in. Others that are not bosses stay
    // where they are, and their first update succeeds.
    _isSpawnPreMoving = data.EnemyType == EnemyType::Normal && data.SpawnType == EnemySpawnType::Normal;
    if (_isSpawnPreMoving) {
        // As a trigger the ball can pass through the side wall; OnUpdateImpl makes it solid again
        // once it is inside.
        Enemy->Model->SetTrigger(true);
        // Each level has its own pair of spawn points, the upper bound being left out: level 1
        // draws index 0 or 1, level 3 draws 4 or 5. The list has to be in that order.
        MoveTo(VolleronScene::Ins()->EnemySpwanPosList.at(RandInt(2 * data.Level() - 2, 2 * data.Level()))->Position());
        Enemy->Model->Renderer->SetLocalEulerAngles({0, 0, RandFloat(0, 360)});
    }
    // Read after the move above, so that a gliding ball keeps the height of its spawn point.
    _fromPos = Enemy->IsBoss() ? Vec2(VolleronScene::Ins()->BossSpwanPos->Position()) : Position();
    Enemy->Model->SpawnPosition = Owner().Position();
}

TaskStatus BirthAction::OnUpdateImpl(float /*deltaTime*/) {
    if (Enemy->IsBoss()) {
        MoveTo(Lerp(_fromPos, ScreenToWorld(BossBirthTargetPos), Factor()));
        return CheckComplete();
    }
    if (_isSpawnPreMoving) {
        // The step is a share of the distance still left, so the ball slows down as it nears the
        // middle: with a share of 0.1 it goes from x = 10 to 9, then to 8.1.
        MoveTo(Lerp(Position(), Vec2(0, _fromPos.y), Enemy->MoveParam().SpwanMoveSpeed * TimeShare::GlobalDeltaTime()));
        // Measured rather than heard of as a contact, which a ball that never touched the wall would wait for in vain.
        const float radius = Enemy->Model->Colliders.at(0)->Bounds().Width() / 2;
        // The whole ball has to be inside: with the edge at 5 and a radius of 1 it is still
        // entering at x = 4 and done at 3.9.
        _isSpawnPreMoving = std::abs(Position().x) + radius >= ScreenSpace::WorldSpaceRightX();
        Enemy->Model->SetTrigger(_isSpawnPreMoving);
    }
    return _isSpawnPreMoving ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus NromalEnemyMoveAction::OnUpdateImpl(float /*deltaTime*/) {
    EnemyMove& move = Enemy->Get<EnemyMove>();
    // A ball that came by another way, such as one thrown by SpawnEnemyAction, keeps the velocity
    // it already has.
    if (Enemy->GetEnemyData()->SpawnType == EnemySpawnType::Normal) {
        move.Velocity = {move.Param->Velocity.x, 0, 0};
        move.RotateVelocity = 0;
    }
    move.IsMoving = true;
    return TaskStatus::Success;
}

void AttackAction::Describe(Type<AttackAction>& type) {
    type.Extends<BehaviourAction>().Field("BulletData", &AttackAction::BulletData);
    type.Field("SkinName", &AttackAction::SkinName);
}

void AttackAction::OnStartImpl() {
    // Written before the bullet is handed over, so that SetMainBullet already sees the skin.
    BulletData->SkinName = SkinName;
    Enemy->Attack->SetMainBullet(BulletData);
    Enemy->Attack->AttackStart();
}

void AttackAction::OnEnd() {
    Enemy->Attack->AttackEnd();
}

void MoveAction::Describe(Type<MoveAction>& type) {
    using Self = MoveAction;
    type.Extends<BehaviourAction>().Field("Mode", &Self::Mode).Field("From", &Self::From).Field("To", &Self::To);
    type.Field("VelocityX", &Self::VelocityX).Field("FloatHeight", &Self::FloatHeight);
    type.Field("FloatCount", &Self::FloatCount).Field("FloatCurve", &Self::FloatCurve);
}

void MoveAction::OnStartImpl() {
    // Both ends are settled once per run, so CurrentToRandom keeps a single drawn point
    // throughout.
    _from = Mode == MoveMode::PointToPoint ? ScreenToWorld(From) : Position();
    _to = ScreenToWorld(Mode == MoveMode::CurrentToRandom ? RandomPoint(From, To) : To);
    // A working copy, because Auto turns it round at the edges and the authored VelocityX must
    // survive for the next run.
    _velocityX = VelocityX;
}

TaskStatus MoveAction::OnUpdateImpl(float deltaTime) {
    // The curve is run through FloatCount times: with a Duration of 4 and a count of 2, second 1
    // gives 0.25 * 2 = 0.5, the middle of the first bob, and second 2 starts the next at 0.
    const float bob = FloatCurve.Evaluate(Duration > 0 ? glm::fract(Factor() * FloatCount) : 0) * FloatHeight;
    if (Mode == MoveMode::Auto) {
        // The bob is added to the starting height, not the present one, or it would pile up from
        // frame to frame.
        MoveTo({Position().x + _velocityX * deltaTime, _from.y + bob});
        if (std::abs(Position().x) > ScreenSpace::WorldSpaceRightX()) {
            // The sign is taken from the side the enemy is on, not just flipped. Beyond the right
            // edge the result is negative however often this runs, so an enemy still outside on
            // the next frame does not turn back outwards.
            _velocityX = -std::copysign(_velocityX, Position().x);
        }
    } else if (Mode >= MoveMode::PointToPoint && Mode < MoveMode::Auto) {
        MoveTo(Lerp(_from, _to, Factor()) + Vec2(0, bob));
    }
    return CheckComplete();
}

// Written as engine::Type because the member named Type hides the template inside this class.
void TeleportAction::Describe(engine::Type<TeleportAction>& type) {
    type.Extends<BehaviourAction>().Field("Type", &TeleportAction::Type);
    type.Field("RandomFrom", &TeleportAction::RandomFrom).Field("RandomTo", &TeleportAction::RandomTo);
    type.Field("Point", &TeleportAction::Point);
}

TaskStatus TeleportAction::OnUpdateImpl(float /*deltaTime*/) {
    if (Type == TeleportType::Random) {
        MoveTo(ScreenToWorld(RandomPoint(RandomFrom, RandomTo)));
    } else {
        MoveTo(Type == TeleportType::Point ? ScreenToWorld(Point) : Vec2{});
    }
    return TaskStatus::Success;
}

void SwitchAnimatorAction::Describe(Type<SwitchAnimatorAction>& type) {
    type.Extends<BehaviourAction>().Field("Controller", &SwitchAnimatorAction::Controller);
}

TaskStatus SwitchAnimatorAction::OnUpdateImpl(float /*deltaTime*/) {
    // Without a Controller the present one stays. OnStart has already played State by now, so on
    // the controller in use before the switch.
    if (Controller) {
        Enemy->States->SwitchController(Controller);
    }
    return TaskStatus::Success;
}

void SpawnEnemyAction::Describe(Type<SpawnEnemyAction>& type) {
    using Self = SpawnEnemyAction;
    type.Extends<BehaviourAction>().Field("HpMin", &Self::HpMin).Field("HpMax", &Self::HpMax);
    type.Field("LevelMin", &Self::LevelMin).Field("LevelMax", &Self::LevelMax);
    type.Field("MaxExistNumber", &Self::MaxExistNumber).Field("Data", &Self::Data);
}

std::shared_ptr<EnemyData> SpawnEnemyAction::DrawBall() const {
    const auto ball = std::make_shared<EnemyData>();
    ball->SpawnType = EnemySpawnType::BehaviourSpawn;
    ball->SkinName = Enemy->Data->SkinName;
    // The upper bound of RandInt is left out, hence the + 1: 3 to 5 can give 3, 4 or 5.
    ball->Hp = RandInt(HpMin, HpMax + 1);
    ball->SetLevel(RandInt(LevelMin, LevelMax + 1));
    ball->AllowSplit = true;
    ball->InheritFeature = true;
    if (Data) {
        Data->ApplyTo(*ball);
        // Set after ApplyTo, so this level is the one that counts. An authored level of 0 means a
        // drawn one, from 1 to 4.
        ball->SetLevel(Data->Level != 0 ? Data->Level : RandInt(1, 5));
    }
    // Has to come last, since Data may have changed both factors: 10 health at level 3 makes a
    // total of 30.
    ball->TotalHp = ball->Hp * ball->Level();
    return ball;
}

TaskStatus SpawnEnemyAction::OnUpdateImpl(float /*deltaTime*/) {
    // The 1 taken off is the enemy that throws: with a MaxExistNumber of 2, a list of 2 allows a
    // ball and a list of 3 does not. The size is signed, so an empty list gives -1 instead of
    // wrapping round.
    if (std::ssize(VolleronScene::Ins()->EnemyList) - 1 < MaxExistNumber) {
        EnemyBase& ball = *VolleronScene::Ins()->SpawnEnemy(DrawBall());
        ball.Launch(Position(), Normalized(Vec2(Position().x > 0 ? -1 : 1, 2)) * ball.MoveParam().SpawnSplitForce);
    }
    return TaskStatus::Success;
}

void FeatureAction::OnStartImpl() {
    RuntimeFeatures.clear();
    for (const std::shared_ptr<FeatureBase>& feature : Enemy->GetEnemyData()->Features) {
        // A feature that asks for it gets a copy, so its running state belongs to this enemy
        // alone; the others are shared with the enemy's data.
        RuntimeFeatures.push_back(feature->NeedInstantiate ? CloneData(*feature) : feature);
    }
    // Asked again before each feature, because the one before may have ended this task, for
    // example by killing its enemy.
    for (std::size_t index = 0; index < RuntimeFeatures.size() && IsRunning(); ++index) {
        RuntimeFeatures[index]->Init(*Enemy);
        RuntimeFeatures[index]->OnStart();
    }
}

TaskStatus FeatureAction::OnUpdateImpl(float deltaTime) {
    for (std::size_t index = 0; index < RuntimeFeatures.size() && IsRunning(); ++index) {
        RuntimeFeatures[index]->OnUpdate(deltaTime);
    }
    return TaskStatus::Running;
}

/// The list is kept: a feature that has just killed its own enemy is still running.
void FeatureAction::OnEnd() {
    // Goes through the whole list, including features that a start cut short never reached.
    for (const std::shared_ptr<FeatureBase>& feature : RuntimeFeatures) {
        feature->OnFinish();
    }
}

}  // namespace fendrake::Volleron
