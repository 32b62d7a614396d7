#include "engine/behaviour/behaviour_tree.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Trace {
    std::string text;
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

using BehaviourTreeTest = EngineTest;

TEST_F(BehaviourTreeTest, CompositesRunTheirChildrenTickByTick) {
    const std::pair<const char*, const char*> trees[] = {
        {R"(<Sequence><Act name="a" ticks="2"/><Act name="b" fails="true"/><Act name="c"/></Sequence>)", ".a.AbB."},
        {R"(<Selector><Act name="a" fails="true"/><Act name="b"/><Act name="c"/></Selector>)", ".aAbB.."},
        {R"(<Parallel><Act name="a" ticks="9"/><Act name="b" ticks="2" fails="true"/></Parallel>)", ".ab.BA."},
        {R"(<Repeater count="2"><Act name="a"/></Repeater>)", ".aA.aA."},
        {R"(<Parallel><Act name="a" ticks="9"/><Act name="k" kills="true"/><Act name="c"/></Parallel>)", ".akAK.."},
    };
    for (const auto& [tree, expected] : trees) {
        RestartEngine();
        TypeRegistry::Current().Add<Act>();
        WriteAsset("Tree.xml", fmt::format("<BehaviourAsset><root>{}</root></BehaviourAsset>", tree));
        SceneObject::Create("ball")->AddComponent<BehaviourTree>()->Restart(Resources::Load<BehaviourAsset>("Tree"));
        for (int tick = 0; tick < 3; ++tick) {
            PerEngine<Trace>().text += ".";
            RunFrames();
        }
        EXPECT_EQ(PerEngine<Trace>().text, expected) << tree;
    }
}

}  // namespace
}  // namespace engine
