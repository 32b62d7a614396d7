#include "engine/behaviour/behaviour_tree.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Trace {
    std::string text;
    /// Where conditions change their minds.
    std::size_t turnsAt = std::string::npos;
};

/// Writes its name in lower case when it starts, and in upper case when it ends.
struct Act : BehaviourTask {
    static void Describe(Type<Act>& type) {
        type.Extends<BehaviourTask>().Field("name", &Act::name).Field("ticks", &Act::ticks);
        type.Field("fails", &Act::fails).Field("kills", &Act::kills);
    }

    void OnStart() override {
        PerEngine<Trace>().text += name;
        left = ticks;
    }
    TaskStatus OnUpdate() override {
        if (kills) {
            DestroyNow(Owner());
        }
        return --left > 0 ? TaskStatus::Running : (fails ? TaskStatus::Failure : TaskStatus::Success);
    }
    void OnEnd() override { PerEngine<Trace>().text += static_cast<char>(std::toupper(name[0])); }

    std::string name;
    int ticks = 1;
    int left = 0;
    bool fails = false;
    bool kills = false;
};

/// Writes its name in lower case when it passes, and in upper case when it fails. It passes, or fails, until the trace
/// is `turnsAt` long, and does the other from then on.
struct Check : ConditionalTask {
    static void Describe(Type<Check>& type) {
        type.Extends<BehaviourTask>().Field("name", &Check::name).Field("passesFirst", &Check::passesFirst);
    }

    TaskStatus OnUpdate() override {
        const bool passes = (PerEngine<Trace>().text.size() < PerEngine<Trace>().turnsAt) == passesFirst;
        PerEngine<Trace>().text += passes ? name : std::string(1, static_cast<char>(std::toupper(name[0])));
        return passes ? TaskStatus::Success : TaskStatus::Failure;
    }

    std::string name;
    bool passesFirst = true;
};

/// Counts its runs from the tree's set-up.
struct Counter : BehaviourTask {
    void OnStart() override { PerEngine<Trace>().text += std::to_string(++runs); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnReset() override { runs = 0; }

    int runs = 0;
};

class BehaviourTreeTest : public EngineTest {
protected:
    Ref<BehaviourTree> Plant(std::string_view tree) {
        RestartEngine();
        TypeRegistry::Current().Add<Act>().Add<Check>().Add<Counter>();
        WriteAsset("Tree.xml", fmt::format("<BehaviourAsset><root>{}</root></BehaviourAsset>", tree));
        const Ref<BehaviourTree> planted = SceneObject::Create("ball")->AddComponent<BehaviourTree>();
        planted->Restart(Resources::Load<BehaviourAsset>("Tree"));
        return planted;
    }
};

TEST_F(BehaviourTreeTest, CompositesRunTheirChildrenTickByTick) {
    const std::pair<const char*, const char*> trees[] = {
        {R"(<Sequence><Act name="a" ticks="2"/><Act name="b" fails="true"/><Act name="c"/></Sequence>)", ".a.AbB."},
        {R"(<Selector><Act name="a" fails="true"/><Act name="b"/><Act name="c"/></Selector>)", ".aAbB.."},
        {R"(<Parallel><Act name="a" ticks="9"/><Act name="b" ticks="2" fails="true"/></Parallel>)", ".ab.BA."},
        {R"(<Repeater count="2"><Act name="a"/></Repeater>)", ".aA.aA."},
        {R"(<Parallel><Act name="a" ticks="9"/><Act name="k" kills="true"/><Act name="c"/></Parallel>)", ".akAK.."},
    };
    for (const auto& [tree, expected] : trees) {
        Plant(tree);
        for (int tick = 0; tick < 3; ++tick) {
            PerEngine<Trace>().text += ".";
            RunFrames();
        }
        EXPECT_EQ(PerEngine<Trace>().text, expected) << tree;
    }
}

TEST_F(BehaviourTreeTest, AConditionThatChangesSendsItsCompositeBackToIt) {
    const struct {
        const char* tree;
        std::size_t turnsAt;
        const char* expected;
    } cases[] = {
        // Without an abort type, nothing is checked again.
        {R"(<Sequence><Check name="c"/><Act name="a" ticks="9"/></Sequence>)", 4, ".ca.."},
        // The sequence checks its own condition, and fails with it.
        {R"(<Sequence abortType="Self"><Check name="c"/><Act name="a" ticks="9"/></Sequence>)", 6, ".ca.c.CAC"},
        // The selector's first branch interrupts the second once its condition passes.
        {R"(<Selector><Sequence abortType="LowerPriority"><Check name="c" passesFirst="false"/><Act name="a"/></Sequence>
            <Act name="p" ticks="9"/></Selector>)",
         6, ".Cp.C.cPcaA"},
        // That branch cannot interrupt itself.
        {R"(<Selector><Sequence abortType="LowerPriority"><Check name="c"/><Act name="a" ticks="9"/></Sequence>
            <Act name="p"/></Selector>)",
         5, ".ca.."},
    };
    for (const auto& [tree, turnsAt, expected] : cases) {
        Plant(tree);
        PerEngine<Trace>().turnsAt = turnsAt;
        for (int tick = 0; tick < 3; ++tick) {
            PerEngine<Trace>().text += ".";
            RunFrames();
        }
        EXPECT_EQ(PerEngine<Trace>().text, expected) << tree;
    }
}

TEST_F(BehaviourTreeTest, ARestartedTreeBeginsAgainWithEveryTaskReset) {
    const Ref<BehaviourTree> tree = Plant(R"(<Sequence><Act name="a"/><Counter/></Sequence>)");
    RunFrames(2);
    tree->Restart();
    RunFrames();
    EXPECT_EQ(PerEngine<Trace>().text, "aA1aA1");
}

}  // namespace
}  // namespace engine
