/*
 * Checks easing, curves, tweens, sequences and the animator by letting time pass and comparing
 * positions, scales and a trace string. RunSeconds runs the engine for a set time, while a direct
 * Tick hands it one long frame. Callbacks append to the trace, so its text shows which of them ran
 * and in what order.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Easing, MatchesKnownPoints) {
    // EaseInExpo starts at 1/1024 rather than 0, and Back and Elastic leave the range from 0 to 1.
    // Linear at 1.5 gives 1 because progress is cut off at the end.
    const std::tuple<EaseType, float, float> points[] = {
        {EaseType::EaseOutQuad, 0.25f, 0.4375f},
        {EaseType::EaseInOutCubic, 0.75f, 0.9375f},
        {EaseType::EaseInExpo, 0, 1.0f / 1024},
        {EaseType::EaseOutBack, 0.5f, 1.0876975f},
        {EaseType::EaseInOutBack, 0.25f, -0.0996818f},
        {EaseType::EaseOutBounce, 0.5f, 0.765625f},
        {EaseType::EaseOutElastic, 0.5f, 1.015625f},
        {EaseType::EaseInOutElastic, 1, 1},
        {EaseType::Punch, 0.3f, 0.3f},
        {EaseType::Linear, 1.5f, 1},
    };
    for (const auto& [type, progress, expected] : points) {
        EXPECT_NEAR(Ease(type, progress), expected, 1e-5f) << EnumName(type);
    }
}

TEST(Curve, IsStraightBetweenTwoKeysAndPeaksAtAKey) {
    Curve curve;
    ASSERT_TRUE(TextCodec<Curve>::Parse("0 0; 2 1", curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(curve.Evaluate(9), 1);
    ASSERT_TRUE(TextCodec<Curve>::Parse("0 0; 0.2 1; 1 0", curve));
    // The curve must not overshoot: on both sides of the key at 0.2 it stays below that key's
    // value of 1.
    EXPECT_LT(std::max(curve.Evaluate(0.18f), curve.Evaluate(0.25f)), 1);
    // Keys must come in order of time, so a step from 1 back to 0 fails to parse.
    EXPECT_FALSE(TextCodec<Curve>::Parse("1 0; 0 1", curve));
}

class AnimationTest : public EngineTest {
protected:
    Ref<SceneObject> object = SceneObject::Create("object");
    std::string trace;
};

TEST_F(AnimationTest, ATweenWaitsLoopsRunsHiddenAndEndsWithItsTarget) {
    object->SetActive(false);
    Time::SetScale(0);
    const Tweener tween = Animate::Move(*object, {8, 0, 0}, 1).SetEase(EaseType::Linear).SetDelay(0.5f);
    tween.SetLoops(Tweener::kForever, true).InRealTime();
    // Moved during the delay, so the tween starts from 4, not 0. Waiting 0.5 s and moving to 8 in
    // 1 s leave 0.25 s for the way back: 8 - 0.25 * 4 = 7.
    object->SetPosition({4, 0, 0});
    RunSeconds(1.75f);
    EXPECT_NEAR(object->Position().x, 7, 0.01f);
    DestroyNow(object);
    RunFrames();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(AnimationTest, AKeptSequenceCompletesAtOnceRestartsAndCanBeKilledFromInside) {
    Sequence sequence(object);
    sequence.AppendCallback([&] { trace += "a"; }).Append(Animate::Scale(*object, 2, 1));
    // On the first run the trace is "a", so "b" is added. After Restart it is "ab!a", longer than
    // 3, so the sequence kills itself and the scale stays at 2. The cast gives both branches the
    // type void.
    sequence.AppendCallback([&] { trace.size() > 3 ? sequence.Kill() : void(trace += "b"); });
    sequence.Append(Animate::Scale(*object, 3, 1)).Keep().OnComplete([&] { trace += "!"; });

    sequence.Complete();
    EXPECT_EQ(trace, "ab!");
    EXPECT_EQ(object->LocalScale().x, 3);
    sequence.Restart();
    EXPECT_EQ(object->LocalScale().x, 1);
    RunSeconds(3);
    EXPECT_EQ(trace, "ab!a");
    EXPECT_EQ(object->LocalScale().x, 2);
}

TEST_F(AnimationTest, ALongFrameSkipsNoWaypoint) {
    Animate::Path(
        object, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}}, 0.3f, [&](Vec3 point) { object->SetPosition(point); },
        [&](int index) { trace += std::to_string(index); });
    // The three stretches of length 1 take 0.1 s each. After 0.25 s the point is half way along
    // the last, at y 1.5, and both waypoints passed in this frame are reported.
    runningEngine->Tick(0.25f);
    EXPECT_EQ(trace, "12");
    EXPECT_NEAR(object->Position().y, 1.5f, 1e-4f);
    runningEngine->Tick(0.25f);
    EXPECT_EQ(trace, "123");
}

TEST_F(AnimationTest, AnAuthoredTweenPlaysBothWays) {
    WriteAsset("Door.xml", R"(<Object position="5 0"><TweenAnimation channel="X" to="10" relative="true"/></Object>)");
    const Ref<TweenAnimation> door = Instantiate(*Resources::Load<TweenAnimation>("Door"));
    // The target is relative, so the door goes from 5 to 5 + 10 = 15.
    door->PlayForward();
    RunSeconds(1);
    EXPECT_EQ(door->Owner().Position().x, 15);
    door->PlayBackwards();
    RunSeconds(1);
    EXPECT_EQ(door->Owner().Position().x, 5);
    EXPECT_FALSE(door->IsPlaying());
}

struct Bell : Component {
    // The action is registered by name so that an event in a clip can call it.
    static void Describe(Type<Bell>& type) { type.Extends<Component>().Action("Ring", &Bell::Ring); }
    void Ring(int times) { rings += times; }
    int rings = 0;
};

TEST_F(AnimationTest, AnAnimatorFollowsStatesOverridesParametersAndEvents) {
    WriteAsset("Bin.xml", R"(<AnimationSet initial="Shut">
          <Clip name="Shut"><Track target="Lid" channel="Y" keys="0: 0"/></Clip>
          <Clip name="Open" next="Wobble"><Track target="Lid" channel="Y" keys="0: 0; 1: 10"/></Clip>
          <Clip name="Wobble" loop="true"><events><Event time="0.5" action="Ring" argument="2"/></events></Clip>
          <switches><Switch parameter="open" on="Open" off="Shut"/></switches>
        </AnimationSet>)");
    WriteAsset("BigBin.xml", R"(<AnimationSet base="Bin">
          <Clip name="Shut"><Track target="Lid" channel="Y" keys="0: -1"/></Clip>
        </AnimationSet>)");
    const Ref<SceneObject> lid = SceneObject::Create("Lid", object);
    const Ref<Bell> bell = object->AddComponent<Bell>();
    const Ref<Animator> animator = object->AddComponent<Animator>();

    animator->SetController(Resources::Load<AnimationSet>("BigBin"));
    // The initial clip applies at once, before any frame runs, and the overriding set supplies it.
    EXPECT_EQ(lid->Position().y, -1);
    animator->SetBool("open", true);
    // No clip has this name, so Open goes on, with its length of 1.
    animator->Play("Dance");
    EXPECT_EQ(animator->CurrentLength(), 1);
    animator->speed = 2;
    // At speed 2 this is 2.2 s of clip time. Open takes the first second, then Wobble loops over
    // the 0.5 s up to its event, which fires at 1.5 and 2.0 with 2 rings each. Wobble has no
    // track, so the lid stays at 10.
    RunSeconds(1.1f);
    EXPECT_EQ(lid->Position().y, 10);
    EXPECT_EQ(bell->rings, 4);
}

}  // namespace
}  // namespace engine
