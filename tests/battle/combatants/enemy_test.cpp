#include "battle/battle_test.h"
#include "battle/combatants/enemy/enemy_move.h"
#include "engine/assets/resources.h"
#include "engine/behaviour/behaviour_tree.h"

namespace fendrake::Volleron {
namespace {

/// A contact with the field's ground, as the physics would report it.
Collision2D GroundContact() {
    for (const Ref<Collider2D>& collider :
         VolleronScene::Ins()->Owner().Parent()->GetComponentsInChildren<Collider2D>()) {
        if (LayerSetting::Ins()->Ground.Contains(collider->Owner().GetLayer())) {
            return {.collider = collider, .point = Vec2(collider->Bounds().Center())};
        }
    }
    throw std::logic_error("the field has no ground");
}

// A boss stands still but for its tree, and a lift still raises it.
TEST_F(BattleTest, ARepulseLiftsABossToo) {
    WriteAsset("Battle/Trees/Still.xml", "<BehaviourAsset><root><Sequence/></root></BehaviourAsset>");
    StartSandbox();
    const BossLevelSetting& setting = *LevelSetting::Ins()->BossOf(10);
    const auto data = std::make_shared<BossData>();
    data->SetLevel(4);
    data->ID = setting.ID;
    data->Hp = setting.Hp;
    data->TotalHp = setting.Hp;
    data->SetTemplateObject(setting.BossTemplate);
    data->Behavior = Resources::Load<BehaviourAsset>("Battle/Trees/Still");
    Game().Status->EnemyDataList = {data};
    EnemyBase& boss = *VolleronScene::Ins()->SpawnEnemy();
    ASSERT_TRUE(boss.IsBoss());
    Play(0.2f);

    const float start = boss.Owner().Position().y;
    boss.Move.As<EnemyMove>()->Repulse(1.5f);
    Play(GeneralSetting::Ins()->RepulseIntervialTime + 0.2f);
    EXPECT_NEAR(boss.Owner().Position().y, start + 1.5f, 1e-3f);
}

// The score takes a hit once the ball has taken it, and died of it.
TEST_F(BattleTest, ABallThatDiesOfAHitIsScoredAfterItsDeath) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(1, 5));
    std::int64_t scoreAtDeath = -1;
    ball.Health->OnDie += [&scoreAtDeath](CharacterBase&) { scoreAtDeath = GameModeBase::Ins()->Status->Score(); };
    const std::int64_t before = Game().Status->Score();
    ball.Health->Hit({Ref<CharacterBase>(Game().Tank), ball, 5});
    EXPECT_EQ(scoreAtDeath, before);
    EXPECT_EQ(Game().Status->Score(), before + 5);
}

TEST_F(BattleTest, ABallHearsItsContactsFromItsSecondFrameUntilItLeaves) {
    StartSandbox();
    const Collision2D ground = GroundContact();
    EnemyBase& ball = Drop(BallData(2, 50), {1, 2});
    const float bounce = ball.MoveParam().Velocity.y;
    ball.Model->CollisionEntered(ground);
    EXPECT_NE(ball.Move->Velocity.y, bounce);

    RunFrames();
    ball.Model->CollisionEntered(ground);
    EXPECT_EQ(ball.Move->Velocity.y, bounce);

    ball.Health->DieNoSplit();
    ball.Move->Velocity = {};
    ball.Model->CollisionEntered(ground);
    EXPECT_EQ(ball.Move->Velocity.y, 0);
}

}  // namespace
}  // namespace fendrake::Volleron
