/*
 * Records the hooks that scene objects receive and checks their order through creation, frames,
 * destruction, exceptions and scene changes. Probe writes each hook into a Diary held per engine
 * and then runs the action planned for it, so a test can destroy or switch objects from inside a
 * hook. Hooks() hands over the text and empties it, which splits a test into stages. The placement
 * tests at the end work out positions, scales and rectangles of parents and children.
 */
#include "engine/reflect/type_registry.h"
#include "engine/routine/time.h"
#include "engine/scene/scene.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Diary {
    std::string text;
};

/// Writes each hook into the diary, then does what the test has planned for it.
class Probe : public Component {
public:
    std::map<std::string, Action> plans;

private:
    void Note(const std::string& hook) {
        // The entry is written before the plan runs, so hooks set off by the plan come after it in
        // the text.
        PerEngine<Diary>().text += fmt::format("{}.{} ", Owner().Name(), hook);
        // A hook without a plan gets an empty Action from the map, and the tests rely on calling
        // that doing nothing.
        plans[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPlatformPause(bool pausing) override { Note(pausing ? "pause" : "resume"); }
    void OnPlatformQuit() override { Note("quit"); }
};

class Mover : public Component {
    void Update() override { Owner().Translate({1, 0, 0}); }
};

class LifecycleTest : public EngineTest {
protected:
    // With a physics step as long as a frame, exactly one FixedUpdate falls in each frame and the
    // expected texts stay fixed.
    LifecycleTest() { Time::SetFixedDelta(kFrame); }

    static Ref<Probe> Make(const char* name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }
    static std::string Hooks() { return std::exchange(PerEngine<Diary>().text, {}); }
};

TEST_F(LifecycleTest, RunsTheHooksInOrder) {
    const Ref<Probe> a = Make("a");
    EXPECT_EQ(Hooks(), "a.create a.enable ");
    RunFrames(2);
    // Start waits for the first frame and is not repeated in the second.
    EXPECT_EQ(Hooks(), "a.start a.fixed a.update a.late a.fixed a.update a.late ");
    a->SetEnabled(false);
    RunFrames();
    a->SetEnabled(true);
    runningEngine->SetPaused(true);
    runningEngine->SetPaused(false);
    runningEngine->Quit();
    // The frame run while disabled leaves no entry, and enabling again brings no second start.
    EXPECT_EQ(Hooks(), "a.disable a.enable a.pause a.resume a.quit a.disable a.destroy ");
}

TEST_F(LifecycleTest, CreatesAWholeTreeBeforeEnablingItAndLetsAnObjectBowOut) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    root->SetActive(false);
    Make("a", root);
    const Ref<Probe> shy = Make("shy", root);
    Make("b", root);
    // The object switches itself off during creation, so it misses the enabling that follows for
    // its siblings. Activating it later enables it without a second create.
    shy->plans["create"] = [&] { shy->Owner().SetActive(false); };

    root->SetActive(true);
    EXPECT_EQ(Hooks(), "a.create shy.create b.create a.enable b.enable ");
    shy->Owner().SetActive(true);
    EXPECT_EQ(Hooks(), "shy.enable ");
}

TEST_F(LifecycleTest, SurvivesDestructionFromInsideHooks) {
    const Ref<Probe> parent = Make("parent");
    const Ref<Probe> child = Make("child", parent->Owner());
    const Ref<Probe> rescued = Make("rescued", parent->Owner());
    // The raw pointer shows that the object outlives its own destruction until the running hook
    // returns, although the Ref is already empty.
    Probe* const self = child.Get();
    child->plans["update"] = [&] {
        DestroyNow(child->Owner());
        EXPECT_FALSE(child);
        EXPECT_EQ(self->Owner().Name(), "child");
    };
    child->plans["destroy"] = [&] { DestroyNow(parent->Owner()); };
    // Moving to the top level in the middle of the parent's destruction saves this object. It is
    // disabled along with the parent, then enabled again in time for the late update of the same
    // frame.
    parent->plans["destroy"] = [&] { rescued->Owner().SetParent({}); };

    RunFrames();
    EXPECT_THAT(Hooks(), HasSubstr("child.update child.disable child.destroy parent.disable rescued.disable "
                                   "parent.destroy rescued.enable rescued.late"));
    EXPECT_EQ(Scene::ObjectCount(), 1);
}

TEST_F(LifecycleTest, DeferredDestructionWaitsForTheFrameOrItsDelay) {
    const Ref<Probe> soon = Make("soon");
    const Ref<Probe> later = Make("later");
    // This destroys the component alone and leaves its object in the scene, which is the one
    // object counted at the end.
    Destroy(soon);
    Destroy(later->Owner(), 1);
    EXPECT_TRUE(soon);
    RunFrames();
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    RunSeconds(1);
    EXPECT_EQ(Scene::ObjectCount(), 1);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnCall) {
    Make("a")->plans["update"] = [] { Ref<Probe>()->SetEnabled(false); };
    Make("b");
    RunFrames();
    // The failed update costs a neither its late update nor b its update in that frame.
    EXPECT_THAT(Hooks(), HasSubstr("b.update a.late"));
    EXPECT_EQ(TakeErrors(), "Probe on a: used an empty Ref<Probe>\n");
}

TEST_F(LifecycleTest, OnlyOverriddenFrameHooksAreCalledAndSwitchingAllocatesNothing) {
    // One bit stands for each frame hook that a class overrides, and Mover overrides just Update.
    EXPECT_EQ(ClassOf<Mover>().frameHooks, 1u << Component::kUpdate);
    const Ref<SceneObject> object = SceneObject::Create("mover");
    object->AddComponent<Mover>();
    const auto blink = [&] {
        object->SetActive(false);
        object->SetActive(true);
        RunFrames();
    };
    blink();
    EXPECT_EQ(AllocationsIn(blink), 0u);
    // Two blinks ran one frame each, and Update moved the object by 1 in both.
    EXPECT_EQ(object->Position().x, 2);
}

TEST_F(LifecycleTest, AHeldSceneWaitsAndThenReplacesAllButTheKeptRoots) {
    // The scene file names Probe as an element, so the type must be registered before loading.
    TypeRegistry::Current().Add<Probe>();
    WriteAsset("Scenes/Next.xml", R"(<Scene><Object name="new"><Probe/></Object></Scene>)");
    Make("kept")->Owner().KeepAcrossScenes();
    // The request to stay is made on a child, not a root, so it does not help: the child goes with
    // its parent.
    Make("child", Make("old")->Owner())->Owner().KeepAcrossScenes();
    Scene::OnLoaded() += [](const std::string& name) { PerEngine<Diary>().text += name; };

    const std::shared_ptr<SceneLoad> load = Scene::LoadAsync("Next");
    load->allowActivation = false;
    RunFrames(5);
    // While activation is held back, progress stops at 0.9 and the old scene stays.
    EXPECT_EQ(load->progress, 0.9f);
    // Throws away the entries so far, so that the text below starts with the change of scenes.
    Hooks();
    load->allowActivation = true;
    RunFrames();
    // Old objects are destroyed before new ones are created, and OnLoaded fires once the new ones
    // are enabled.
    EXPECT_THAT(Hooks(), HasSubstr("old.destroy child.destroy new.create new.enable Next"));
    EXPECT_TRUE(load->isDone && Scene::Find("kept"));
}

using PlacementTest = EngineTest;

TEST_F(PlacementTest, ReparentingKeepsEitherPlacement) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    const Ref<SceneObject> child = SceneObject::Create("child");
    child->SetPosition({10, 4, 0});

    child->SetParent(parent, Keep::World);
    // The child sits 4 above the parent. Turning that back by 90 degrees gives (4, 0), and halving
    // it for the scale gives (2, 0).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3{2, 0, 0}), 1e-4f);
    EXPECT_EQ(child->WorldScale(), Vec3(1));
    parent->Translate({1, 0, 0});
    EXPECT_LT(glm::distance(child->Position(), Vec3{11, 4, 0}), 1e-4f);
    // A parent placed under its own child would form a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
    child->SetParent({}, Keep::Local);
    // Keeping the local placement makes the old local (2, 0, 0) the new world position.
    EXPECT_LT(glm::distance(child->Position(), Vec3{2, 0, 0}), 1e-4f);
}

TEST_F(PlacementTest, EveryMoveReachesEveryDescendantWhicheverWereReadBetween) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    const Ref<SceneObject> sibling = SceneObject::Create("sibling", parent);
    const Ref<SceneObject> grandchild = SceneObject::Create("grandchild", child);
    const auto x = [](const Ref<SceneObject>& object) { return object->Position().x; };

    // Reading here, and of other objects between the moves, would expose a position that was kept
    // from an earlier read and missed a later move.
    EXPECT_EQ(x(grandchild), 0);
    parent->Translate({1, 0, 0});
    parent->Translate({1, 0, 0});
    EXPECT_EQ(x(child), 2);
    parent->Translate({1, 0, 0});
    EXPECT_EQ(x(sibling), 3);
    child->Translate({10, 0, 0});
    parent->Translate({1, 0, 0});
    // The parent has moved by 4 in total and the child by 10 of its own, so the grandchild is at
    // 14, though it was last read at 0.
    EXPECT_EQ(x(grandchild), 14);
    EXPECT_EQ(x(child), 14);
    EXPECT_EQ(x(sibling), 4);
}

TEST_F(PlacementTest, AnchoredRectanglesFollowTheirParent) {
    const Ref<SceneObject> panel = SceneObject::Create("panel");
    const Ref<SceneObject> bar = SceneObject::Create("bar", panel);
    bar->SetAnchors({{0, 1}, {1, 1}});
    bar->SetSizeDelta({-20, 10});
    bar->SetAnchoredPosition({0, -5});
    // The panel has no size yet, so the size delta stands alone and the width is negative.
    EXPECT_EQ(bar->Size(), Vec2(-20, 10));

    panel->SetSize({100, 200});
    // The panel spans -50 to 50 and -100 to 100. The bar is 100 - 20 = 80 wide and centred 5 below
    // the top edge, at 95, so its height of 10 reaches from 90 to 100.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-40, 90}, {40, 100}}));
    bar->SetPosition({0, 0, 0});
    // Anchored positions count from the anchor at the top edge, 100 above the panel's centre.
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(0, -100));
}

}  // namespace
}  // namespace engine
