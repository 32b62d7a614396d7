#include "battle/battle_test.h"
#include "battle/combatants/enemy/enemy_move.h"

namespace fendrake::Volleron {
namespace {

/// A part of the test's own, which slows itself as it is set up and counts its set-ups.
class SlowPart : public CharacterBase {
public:
    static void Describe(engine::Type<SlowPart>& type) { type.Extends<CharacterBase>(); }

    void Init() override {
        ++inits;
        SelfTimeScale = 0.5f;
    }
    void OnInited() override { ++inited; }

    int inits = 0;
    int inited = 0;
};

int PartsOf(const CharacterBase& root) {
    int count = 0;
    root.ForeachComponents([&count](CharacterBase&) { ++count; });
    return count;
}

// A root finds its parts by the exact class it registered them under; another class registers the component again,
// and from then on it is set up with the others, at the usual pace.
TEST_F(BattleTest, APartAskedForUnderAnotherClassJoinsTheSetUp) {
    StartSandbox();
    EnemyBase& ball = Drop(BallData(2, 5));
    ASSERT_EQ(PartsOf(ball), 11);
    EXPECT_EQ(&ball.Get<EnemyMove>(), ball.Move.Get());
    EXPECT_EQ(PartsOf(ball), 11);

    EXPECT_EQ(&ball.Get<CharacterMove>(), ball.Move.Get());
    SlowPart& slow = ball.Get<SlowPart>();
    EXPECT_EQ(&ball.Get<SlowPart>(), &slow);
    EXPECT_EQ(PartsOf(ball), 13);

    ball.InitAll(ball.Data);
    EXPECT_EQ(slow.inits, 1);
    EXPECT_EQ(slow.inited, 1);
    EXPECT_EQ(slow.Data, ball.Data);
    EXPECT_EQ(slow.SelfTimeScale, 1);
    EXPECT_EQ(PartsOf(ball), 13);
}

}  // namespace
}  // namespace fendrake::Volleron
