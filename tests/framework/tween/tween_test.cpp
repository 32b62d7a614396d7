/*
 * Runs tweens frame by frame and compares the positions, colours, sizes and callbacks they leave
 * behind. A test starts a tween through a Tween call, a starter, a component or loaded XML, ticks
 * the engine with Step and reads the objects back; Trace folds a whole run into one string. Pooled
 * tweens belong to TweenManager and run on after their handles are gone, so a loop has to be
 * stopped or lose its target before it leaves the counts or the shared object alone.
 */
#include "framework/ui/tween/tween.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/routine/time.h"
#include "framework/ui/tween/component_tweens.h"
#include "framework/ui/tween/tween_ease_util.h"
#include "framework/ui/tween/tween_group.h"
#include "framework/ui/tween/tween_types.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

// The conversion lets one number stand for all three components, so IsAt(0) means the origin.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, Vec3(expected)) < 1e-4f;
}

/// Frames are a quarter of a second long, so that every sum is exact.
class TweenTest : public EngineTest {
protected:
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            runningEngine->Tick(0.25f);
        }
    }

    /// The x shown in each frame, with < for OnStart and > for OnFinish.
    std::string Trace(TweenPosition& tween, int frames) {
        // Callbacks fire inside Step, before the number is added, so a mark stands ahead of the x
        // of its own frame.
        std::string trace;
        tween.OnStart += [&] { trace += "<"; };
        tween.OnFinish += [&] { trace += ">"; };
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            trace += fmt::format("{:.0f} ", tween.Target()->Position().x);
        }
        // The handlers refer to the local trace and must go before it does. Clear also drops
        // handlers that others have added.
        tween.OnStart.Clear();
        tween.OnFinish.Clear();
        return trace;
    }

    /// From 0 to 2 in two frames.
    TweenHandle<TweenPosition> Slide() { return Tween::Position(*object, Vec3(0), Vec3(2, 0, 0), 0.5f); }

    Ref<SceneObject> Load(std::string_view xml) {
        // The types must be known before the XML that names them is loaded.
        RegisterTweenTypes(TypeRegistry::Current());
        WriteAsset("Tweened.xml", xml);
        return Instantiate(*Resources::Load<SceneObject>("Tweened"));
    }

    Ref<SceneObject> object = SceneObject::Create("Object");
};

/// A subclass that keeps a delay of its own.
struct DelayingTween : TweenPosition {
    using TweenBase::DelayTimer;
    using TweenBase::IsDelay;
};

TEST_F(TweenTest, ResetRestoresTheTimingAndKeepsWhatTheAuthorNamed) {
    DelayingTween tween;
    tween.IsDelay = true;
    tween.DelayTimer = 0.5f;
    tween.StartDelay = tween.Duration = 2;
    tween.PlayType = PlayType::PingPong;
    tween.TimeScale = false;
    tween.Tag = "pulse";
    tween.Count = 3;
    tween.AutoKill = true;
    tween.Trigger = ZvUITriggerType::Click;
    tween.Reset();
    EXPECT_FALSE(tween.IsDelay);
    // Timing goes back to its defaults, a Duration of 1 among them, while the tag, count, AutoKill
    // and trigger below survive.
    EXPECT_EQ(std::tuple(tween.DelayTimer, tween.StartDelay, tween.Duration, tween.PlayType, tween.TimeScale),
              std::tuple(0.0f, 0.0f, 1.0f, PlayType::Once, true));
    EXPECT_EQ(std::tuple(tween.Tag, tween.Count, tween.AutoKill, tween.Trigger),
              std::tuple("pulse", 3, true, ZvUITriggerType::Click));
}

TEST_F(TweenTest, EachPlayTypeEndsItsRunsInItsOwnWay) {
    const struct {
        PlayType type;
        float delay;
        const char* trace;
    } cases[] = {
        {PlayType::Once, 0.5f, "0 0 1 >2 2 2 2 2 2 "},       {PlayType::Loop, 0.25f, "0 1 ><2 1 ><2 1 ><2 1 ><2 "},
        {PlayType::LoopCount, 0, "1 2 1 >2 2 2 2 2 2 "},     {PlayType::PingPong, 0, "1 2 1 ><0 1 2 1 ><0 1 "},
        {PlayType::PingPongCount, 0, "1 2 1 0 1 2 1 >0 0 "},
    };
    // A delay is waited out once, not before each loop. Count = 2 gives LoopCount two runs and
    // PingPongCount two round trips, with a single finish at the very end; PingPong finishes after
    // every return.
    for (const auto& [type, delay, trace] : cases) {
        // Slide has already started the tween, so the first start leaves no mark in the trace. The
        // play type, count and delay still take effect when set this late.
        const auto tween = Slide();
        tween->PlayType = type;
        tween->Count = 2;
        tween->StartDelay = delay;
        EXPECT_EQ(Trace(*tween, 9), trace) << EnumName(type);
        // A looping tween would otherwise go on moving the shared object during the next case.
        tween->Stop();
    }
}

TEST_F(TweenTest, PausingReversingAndHidingHoldOrTurnTheRun) {
    const auto tween = Tween::Position(*object, Vec3(0), Vec3(4, 0, 0), 1);
    Step(2);
    tween->Pause();
    EXPECT_EQ(Trace(*tween, 1), "2 ");
    // Turns the run where it stands: from x = 2 the next active frame shows 1. An inactive object
    // holds it at 2 until then.
    tween->PlayBackwordImmediately();
    object->SetActive(false);
    EXPECT_EQ(Trace(*tween, 1), "2 ");
    object->SetActive(true);
    EXPECT_EQ(Trace(*tween, 3), "1 >0 0 ");
    // Unlike the immediate form, this starts over from the far end: 4, then 3 after one frame.
    tween->PlayBackword();
    EXPECT_EQ(Trace(*tween, 1), "3 ");

    // With no duration the next frame goes straight to the end of the run, which is 0 because the
    // tween still plays backward.
    tween->Duration = 0;
    EXPECT_EQ(Trace(*tween, 2), ">0 0 ");
}

TEST_F(TweenTest, TheUpdateTypeAndTimeScaleChooseTheClock) {
    Time::SetScale(0.5f);
    // At half scale a 0.25-second frame holds 0.125 seconds, exactly two fixed steps of 0.0625, so
    // a pass on fixed steps can reach the same sums as the others.
    Time::SetFixedDelta(0.0625f);
    for (const UpdateType pass : EnumValues<UpdateType>()) {
        for (const bool isScaled : {true, false}) {
            const auto tween = Tween::Value(0, 1, 1, {});
            tween->UpdateType = pass;
            tween->TimeScale = isScaled;
            Step();
            EXPECT_EQ(tween->RunTime, isScaled ? 0.125f : 0.25f) << EnumName(pass);
        }
    }
}

TEST_F(TweenTest, AKeptHandleStaysItsHoldersOwn) {
    float pulse = 0;
    float other = 0;
    const TweenHandle<> kept = Tween::Value(0, 4, 1, [&](float value) { pulse = value; });
    kept->Stop();
    Tween::Value(0, 8, 1, [&](float value) { other = value; });
    // By now another tween is running. A second Stop on the kept handle must not reach it, and
    // Play must restart the kept one: after a frame they show 4 / 4 = 1 and 8 / 4 = 2.
    kept->Stop();
    kept->Play();
    Step();

    EXPECT_EQ(pulse, 1);
    EXPECT_EQ(other, 2);
}

TEST_F(TweenTest, ThePoolHandsAFinishedTweenOutAsGoodAsNew) {
    const TweenBase* first = nullptr;
    {
        // The handle lives only in this block. Once it is gone, stopping the tween can return it
        // to the pool, and the plain pointer does not hold it back.
        const auto tween = Slide();
        first = &*tween;
        tween->PlayType = PlayType::PingPong;
        tween->OnFinish += [] {};
    }
    // A round trip takes four frames, so five go past one restart.
    Step(5);
    EXPECT_EQ(TweenManager::Ins()->SpawnCount, 1) << "a loop's restart must not free the tween";
    const_cast<TweenBase*>(first)->Stop();
    EXPECT_EQ(TweenManager::Ins()->SpawnCount + TweenManager::Ins()->Count(), 0);

    const auto reused = Slide();
    // The same object comes back without its PingPong type or its handler, so the trace is that of
    // a plain single run.
    EXPECT_EQ(&*reused, first);
    EXPECT_TRUE(reused->OnFinish.IsEmpty());
    EXPECT_EQ(Trace(*reused, 3), "1 >2 2 ");
}

TEST_F(TweenTest, CallbacksMayStartStopAndDestroy) {
    const Ref<SceneObject> follower = SceneObject::Create("Follower");
    Slide()->OnFinish += [&] { Tween::Position(*follower, Vec3(8, 0, 0), 1); };
    Step(2);
    EXPECT_THAT(object->Position(), IsAt(Vec3(2, 0, 0)));
    EXPECT_THAT(follower->Position(), IsAt(0)) << "a tween started during a pass waits for the next";

    TweenHandle<> self;
    // Empties the outer handle first, so the tween is stopped and let go by its last holder while
    // its own callback is still running.
    self = Tween::Value(0, 1, 1, [&](float) { std::exchange(self, {})->Stop(); });
    // Finishes in the first frame and destroys the object that carries the tween, from within that
    // tween's callback.
    TweenScale::Begin(*object, Vec3(2), 0.25f).OnFinish += [&] { DestroyNow(object); };
    // Four frames are also what the follower's one-second tween needs to end; with fewer the
    // counts would not reach zero.
    Step(4);
    EXPECT_FALSE(object);
    EXPECT_EQ(TweenManager::Ins()->SpawnCount + TweenManager::Ins()->Count(), 0);
}

TEST_F(TweenTest, ALoopEndsWithItsTargetOrReceiver) {
    Slide()->PlayType = PlayType::Loop;
    // Here the object is only the callback's receiver, and its destruction must end the loop just
    // as it does for a target.
    Tween::Value(0, 1, 1, {object, [](float) {}})->PlayType = PlayType::Loop;
    DestroyNow(object);
    Step();
    EXPECT_EQ(TweenManager::Ins()->SpawnCount, 0);

    DestroyNow(TweenManager::Ins()->Owner());
    EXPECT_FALSE(TweenManager::Ins());
}

TEST_F(TweenTest, AWarmPoolAllocatesNothing) {
    const Curve curve = Curve::Linear(0, 1, 1, 0);
    const auto play = [&] {
        Tween::Scale(*object, Vec3(1), Vec3(2), 0.5f, curve);
        Tween::Shake(*object, {}, 0.5f);
        Tween::Value(0, 1, 0.5f, {object, [](float) {}});
        Step(3);
    };
    // The first round fills the pool, and its third frame leaves the half-second tweens time to be
    // returned. The curve is built outside the lambda, so its keys are not counted.
    play();
    EXPECT_EQ(AllocationsIn(play), 0u);
}

TEST_F(TweenTest, AShakeDiesAwayAndALateStopMovesNothing) {
    object->SetPosition({5, 0, 0});
    const auto shake = Tween::Shake(*object, {1, 0, 0}, {}, 2, 1);
    Step();
    // The strength fades evenly over the second: after a quarter of it 1 * (1 - 0.25) = 0.75 is
    // left, to either side.
    EXPECT_NEAR(std::abs(object->Position().x - 5), 0.75f, 1e-4f);
    shake->Stop();
    EXPECT_THAT(object->Position(), IsAt(Vec3(5, 0, 0)));

    shake->Play();
    Step(4);
    EXPECT_THAT(object->Position(), IsAt(Vec3(5, 0, 0)));
    object->SetPosition({9, 0, 0});
    // This run has already ended, so Stop must not put back the 5 it started from.
    shake->Stop();
    EXPECT_THAT(object->Position(), IsAt(Vec3(9, 0, 0)));
}

TEST_F(TweenTest, AQueueShowsEachValueAtItsBorderInEitherDirection) {
    const Ref<TweenQueuePositon> queue = object->AddComponent<TweenQueuePositon>();
    const Ref<TweenCurve> spline = object->AddComponent<TweenCurve>();
    for (int index = 0; index <= 6; ++index) {
        // The points lie on a parabola: 0, 1, 4, 9, 16, 25 and 36, with borders at every sixth of
        // the run. At factor 1 there is no further point to blend with.
        queue->Params.emplace_back(index * index, 0, 0);
    }
    spline->Params = queue->Params;
    object->SetParent(SceneObject::Create("Parent"));
    object->Parent()->SetPosition({0, 3, 0});

    for (const bool backward : {false, true}) {
        queue->IsPlayBackword = spline->IsPlayBackword = backward;
        for (int index = 0; index <= 6; ++index) {
            const float factor = static_cast<float>(index) / 6;
            EXPECT_THAT(queue->Evaluate(factor), IsAt(Vec3(index * index, 0, 0)));
            EXPECT_THAT(spline->Evaluate(factor), IsAt(Vec3(index * index, 3, 0)));
        }
        // 0.25 * 6 = 1.5, halfway between the points 1 and 4. The queue blends them evenly to 2.5,
        // while the spline keeps to the parabola at 1.5 * 1.5 = 2.25 and adds the parent's
        // position.
        EXPECT_THAT(queue->Evaluate(0.25f), IsAt(Vec3(2.5f, 0, 0)));
        EXPECT_THAT(spline->Evaluate(0.25f), IsAt(Vec3(2.25f, 3, 0)));
    }
}

TEST_F(TweenTest, AnAuthoredGroupPlaysItselfAndDrivesItsMembers) {
    const Ref<SceneObject> root = Load(R"xml(<Object name="Root">
        <TweenGroup To="1" AutoPlay="Start" AutoKill="true"/>
        <Object name="A"><TweenPositionXYZ To="4 4 0" CurveY="0 1; 1 0" Duration="99"/></Object>
        <Object name="B"><Image/><TweenColor From="#000000" To="#ffffff"/></Object>
        <Object name="C"><TweenTransfrom From="Left" To="Right"/></Object>
        <Object name="Left" rotation="350"/>
        <Object name="Right" rotation="30" position="8 0"/></Object>)xml");
    Step(2);
    const float factor = root->GetComponent<TweenGroup>()->NowFactor;
    ASSERT_EQ(factor, 0.75f) << "starting takes a step of its own";
    // The group's factor replaces the member's own clock, so the 99 seconds do not matter. X is 4
    // * 0.75 = 3; the falling Y curve gives 0.25, hence 1.
    EXPECT_THAT(root->Find("A")->Position(), IsAt(Vec3(3, 1, 0)));
    EXPECT_EQ(root->Find("B")->GetComponent<ui::Image>()->color, (Color{factor, factor, factor}));
    EXPECT_THAT(root->Find("C")->Position(), IsAt(Vec3(6, 0, 0)));
    // From 350 to 30 degrees the short way is 40: 350 + 30 = 380, which is 20.
    EXPECT_NEAR(root->Find("C")->EulerAngles().z, 20, 1e-3f);
    // The fourth quarter brings the factor to 1, where AutoKill removes the group.
    Step();
    EXPECT_FALSE(root->GetComponent<TweenGroup>());
}

TEST_F(TweenTest, AGroupThatPlaysAsItWakesFindsItsMembersAfterItsFirstStep) {
    const Ref<SceneObject> root = Load(R"xml(<Object name="Root">
        <TweenGroup To="1" AutoPlay="Awake"/>
        <Object name="A" position="9 0"><TweenPosition From="1 0 0" To="5 0 0"/></Object></Object>)xml");
    // Loading already plays the group, yet the member keeps its authored place until frames run.
    // Two of them make the factor 0.5, and 1 + 4 * 0.5 = 3.
    EXPECT_THAT(root->Find("A")->Position(), IsAt(Vec3(9, 0, 0)));
    Step(2);
    EXPECT_THAT(root->Find("A")->Position(), IsAt(Vec3(3, 0, 0)));
}

TEST_F(TweenTest, StartersPlayFromThePresentValueAndTidyUp) {
    object->SetParent(SceneObject::Create("Parent"));
    object->Parent()->SetPosition({10, 0, 0});
    TweenPosition::Begin(*object, {2, 0, 0}, 0.5f, {}, false);
    TweenSlider::Begin(*object, 7, 0.5f);
    Step();
    // The target is relative to the parent at 10, so halfway to 2 reads as 11 in the world.
    EXPECT_THAT(object->Position(), IsAt(Vec3(11, 0, 0)));
    // The target 7 counts as the slider's full 1 before blending; halfway to 7 would be 3.5.
    EXPECT_EQ(object->GetComponent<ui::Slider>()->Value(), 0.5f);
    Step(2);
    EXPECT_THAT(object->Position(), IsAt(Vec3(12, 0, 0)));
    EXPECT_FALSE(object->GetComponent<TweenPosition>());
}

TEST_F(TweenTest, PooledTweensReachTheComponentTheyWereGiven) {
    const Ref<ui::Text> label = object->AddComponent<ui::Text>();
    label->SetText("零食<b>shop</b>好吃!");
    Tween::Text(*label, 0, 1, 1);
    Tween::Color(*label, Color::Black(), 1);
    Step(2);
    // Tags are not counted: nine characters are left, and half of them, 4.5, is cut to 4.
    EXPECT_EQ(label->visibleCharacters, 4);
    EXPECT_EQ(label->color, (Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, AComponentTweenBringsItsComponentAndKeepsToItsOwnObject) {
    const Ref<TweenAlpha> fade = object->AddComponent<TweenAlpha>();
    object->AddComponent<TweenSlider>();
    object->AddComponent<TweenVolume>();
    EXPECT_TRUE(object->GetComponent<ui::Image>() && object->GetComponent<ui::Slider>() &&
                object->GetComponent<AudioSource>());

    const Ref<ui::Image> other = SceneObject::Create("Other")->AddComponent<ui::Image>();
    fade->SetTarget(other->Owner());
    fade->From = 1;
    fade->Play();
    Step(2);
    EXPECT_EQ(object->GetComponent<ui::Image>()->color.a, 0.5f);
    EXPECT_EQ(other->color.a, 1) << "the target only decides whether the tween moves";
}

TEST_F(TweenTest, ASizeTweenResizesItsOwnObjectWhateverItsTarget) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    other->SetSizeDelta({40, 40});
    const Ref<TweenWidth> width = object->AddComponent<TweenWidth>();
    const Ref<TweenHeight> height = object->AddComponent<TweenHeight>();
    // Sits on a child of its own because it writes both axes, which width and height share out on
    // the object.
    const Ref<TweenSize> size = SceneObject::Create("Sized", object)->AddComponent<TweenSize>();
    for (TweenBase* tween : std::initializer_list<TweenBase*>{width.Get(), height.Get(), size.Get()}) {
        tween->SetTarget(*other);
        tween->Duration = 0.5f;
    }
    width->To = 100;
    height->To = 60;
    size->To = {8, 6};
    for (TweenBase* tween : std::initializer_list<TweenBase*>{width.Get(), height.Get(), size.Get()}) {
        tween->Play();
    }
    Step(2);
    EXPECT_EQ(object->SizeDelta(), Vec2(100, 60));
    EXPECT_EQ(size->Owner().SizeDelta(), Vec2(8, 6));
    EXPECT_EQ(other->SizeDelta(), Vec2(40, 40));

    other->SetActive(false);
    width->To = 0;
    width->Play();
    Step(2);
    // Had it run, two frames would have taken the width to 0.
    EXPECT_EQ(object->SizeDelta().x, 100) << "an inactive target holds the tween";
}

TEST_F(TweenTest, OnlyVectorsFollowAnOvershoot) {
    const TweenHandle<> tweens[] = {Tween::Width(*object, 0, 1, 1), Tween::Scale(*object, Vec3(0), Vec3(1), 1)};
    for (const TweenHandle<>& tween : tweens) {
        tween->EaseType = EaseType::EaseOutBack;
        // With the curve emptied the ease alone shapes the run. Halfway it stands at about 1.088:
        // the width is held at 1, the scale goes beyond.
        tween->Curve = {};
    }
    Step(2);
    EXPECT_EQ(object->SizeDelta().x, 1);
    EXPECT_GT(object->LocalScale().x, 1.05f);
}

TEST(TweenEaseUtilTest, EasesRunBetweenAnyTwoNumbers) {
    EXPECT_EQ(TweenEaseUtil::Linear(1, 3, 1.5f), 3);
    // Linear stops at the end value, but the quadratic ease runs past it: 1 + 2 * 1.5^2 = 5.5.
    EXPECT_EQ(TweenEaseUtil::EaseInQuad(1, 3, 1.5f), 5.5f);
    // Each component takes the short way round: 350 goes up to 370 and 10 down to -10, with 360
    // and 0 in the middle.
    EXPECT_EQ(TweenEaseUtil::Lerp(EaseType::Circular, Vec2(350, 10), Vec2(10, 350), 0.5f), Vec2(360, 0));
    // The crest of the first swing: 2 * 2^(-10 * 0.075) = 1.189.
    EXPECT_NEAR(TweenEaseUtil::Punch(2, 0.075f), 1.189f, 1e-3f);
    EXPECT_EQ(TweenEaseUtil::EaseInOutElastic(1, 3, 7e-7f), 1) << "at rest until the delta itself leaves zero";
    EXPECT_NE(TweenEaseUtil::EaseInOutElastic(1, 3, 2e-6f), 1);
}

}  // namespace
}  // namespace Zanvo
