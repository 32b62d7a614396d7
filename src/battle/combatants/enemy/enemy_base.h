#pragma once

#include "battle/combatants/enemy/enemy_data.h"
#include "battle/combatants/enemy/enemy_health.h"
#include "battle/combatants/enemy/enemy_model.h"
#include "battle/combatants/enemy/enemy_move.h"

namespace fendrake::Volleron {

/// The root of a bouncing ball.
class EnemyBase : public CharacterBase {
public:
    EnemyType Type() const { return GetEnemyData()->EnemyType; }
    const EnemyMoveParam& MoveParam() const;

    /// Throws a ball that has just been spawned from that point of the field, at its own depth.
    void Launch(Vec2 position, Vec2 velocity);

protected:
    void RegisterAllCompoments() override;
};

class BossBase : public EnemyBase {
    void RegisterAllCompoments() override;
};

/// Enemies are silent: their hits would drown everything else.
class EnemySound : public CharacterSound {
public:
    void Init() override {}
};

/// Runs the tree that the enemy's data names; a ball without one gets the usual tree.
class EnemyBehaviour : public CharacterBehaviour {
public:
    void OnInited() override;
};

class EnemyControl : public CharacterControl {};
class EnemyProp : public CharacterProp {};
class EnemyFx : public CharacterFx {};
class EnemyStates : public CharacterStates {};
class BossState : public EnemyStates {};

enum class BossStates { SpawnEnemy };

}  // namespace fendrake::Volleron
