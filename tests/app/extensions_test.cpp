/*
 * Tests the helpers around the engine: finding classes and members by attribute, copying fields
 * between unrelated classes, reading assets from three kinds of place, taking the time from a
 * server and showing log lines on screen. Bun and Roll describe the same field names with partly
 * different types and values, and the copying test rests on that difference. Network cases talk to
 * a LoopbackServer made by the test itself, whose handler decides the answer.
 */
#include <thread>

#include "app/assets/located_asset.h"
#include "app/debug/log_viewer.h"
#include "app/reflection/member_attributes.h"
#include "app/reflection/type_extend.h"
#include "app/time/time_manager.h"
#include "engine/assets/resources.h"
#include "framework/data/loopback_server.h"
#include "support/app_test.h"

namespace fendrake {
namespace {

using testing::ElementsAre;
using Zanvo::LoopbackServer;
using Zanvo::ReflectionUtil::MethodAttribute;

// An attribute with no behaviour; the number of stars tells which of several was found.
struct Tasty {
    int stars;
};

struct Glaze {
    static void Describe(Type<Glaze>& type) { type.Field("shine", &Glaze::shine); }

    int shine = 0;
};

struct Bun : Object {
    static void Describe(Type<Bun>& type) {
        type.Field("size", &Bun::size).Field("weight", &Bun::weight).Field("topping", &Bun::topping);
        type.Field("glaze", &Bun::glaze).Field("prices", &Bun::prices);
        type.Action("Bake", &Bun::Bake);
        type.Attribute(Tasty{1});
        // The first value names the member that is marked, and here it is a field in spite of the
        // attribute's name.
        type.Attribute(MethodAttribute{"size", Tasty{2}});
        type.Attribute(MethodAttribute{"Bake", Tasty{3}});
        // A second mark on the same method makes the lookup in GetMethodIsDefined throw.
        type.Attribute(MethodAttribute{"Bake", Tasty{4}});
    }
    void Bake() {}

    int size = 3;
    // An int here and a float in Roll, so an override has to leave it alone.
    int weight = 80;
    std::optional<std::string> topping;
    Glaze glaze{4};
    OrderedMap<std::string, int> prices{{"small", 1}, {"large", 2}};
};

// Has no attribute of its own and is still found by Tasty, because the mark on Bun is inherited.
struct IcedBun : Bun {
    static void Describe(Type<IcedBun>& type) { type.Extends<Bun>(); }
};

struct Roll : Object {
    static void Describe(Type<Roll>& type) {
        type.Field("size", &Roll::size).Field("weight", &Roll::weight).Field("topping", &Roll::topping);
        type.Field("glaze", &Roll::glaze).Field("prices", &Roll::prices);
    }

    // The values differ from those of Bun, so that a field that was copied can be told from one
    // that was not.
    int size = 0;
    float weight = 1.5f;
    std::optional<std::string> topping = "seeds";
    Glaze glaze;
    OrderedMap<std::string, int> prices{{"huge", 9}};
};

class ExtensionsTest : public AppTest {
protected:
    void Prepare(TypeRegistry& registry) override { registry.Add<Bun, Roll, IcedBun>(); }

    void SyncTime(const std::string& url) {
        TimeManager& time = TimeManager::Instance();
        // The routine is stored in the manager before it is polled, and the loop has no time
        // limit: it ends when the routine does. Yielding gives the server's thread a chance to
        // answer, and RunFrames lets the waiting routine go on.
        time.syncRoutine = StartDetached(time.GetInternetTime(url));
        while (time.syncRoutine.IsRunning()) {
            std::this_thread::yield();
            RunFrames();
        }
    }
};

TEST_F(ExtensionsTest, ClassesAndMembersAreFoundByTheirAttributes) {
    EXPECT_THAT(TypeExtend::GetSubTypes<Bun>(), ElementsAre(&ClassOf<IcedBun>()));
    EXPECT_THAT(TypeExtend::GetTypesIsDefined(typeid(Tasty)), ElementsAre(&ClassOf<Bun>(), &ClassOf<IcedBun>()));
    const auto fields = Extend::GetFieldsIsDefined<Tasty>(ClassOf<Bun>());
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields.at("size").at(0)->stars, 2);
    EXPECT_THROW(Extend::GetMethodIsDefined<Tasty>(ClassOf<Bun>()), std::invalid_argument);
}

TEST_F(ExtensionsTest, OverridingCopiesEveryKindOfFieldButPassesOverNullsAndFieldsOfAnotherType) {
    Roll roll;
    const Bun bun;
    // From Bun to Roll, size becomes 3 and glaze 4. The weight stays 1.5 because the types differ,
    // and the topping stays "seeds" because Bun's is empty. The map is replaced as a whole, so
    // "huge" does not survive.
    TypeExtend::OverrideValue(bun, roll);
    EXPECT_EQ(roll.size, 3);
    EXPECT_EQ(roll.weight, 1.5f);
    EXPECT_EQ(roll.topping, "seeds");
    EXPECT_EQ(roll.glaze.shine, 4);
    EXPECT_EQ(roll.prices, bun.prices);
}

TEST_F(ExtensionsTest, AnAssetIsReadFromAFileAResourceOrTheNetworkButOnlyAFileIsWritten) {
    using enum Located::Asset::Kind;
    // The test does not make the folder "new", so WriteText has to create it.
    const Located::Asset file(File, folder.Path() / "new/note.txt");
    // The text starts with the three bytes of a UTF-8 byte order mark, which LoadText has to leave
    // out.
    file.WriteText("\xef\xbb\xbfhello");
    EXPECT_EQ(file.LoadText(), "hello");
    EXPECT_THROW(file.LoadTexture(), std::runtime_error);
    file.Delete();
    EXPECT_THROW(file.LoadBytes(), std::runtime_error);

    const Located::Asset resource(*Resources::Load<AudioClip>("AudioClips/clips/merge"));
    EXPECT_EQ(resource.LoadAudioClip()->file.filename(), "merge.ogg");
    EXPECT_THROW(resource.Delete(), std::logic_error);

    // The picture is encoded once, when the handler is made, and the handler gives it for any
    // path. Its unequal sides would reveal swapped width and height.
    const LoopbackServer server([png = Bitmap(3, 2).EncodePng()](auto&) { return LoopbackServer::Reply{200, png}; });
    EXPECT_EQ(Located::Asset(Network, server.Url() + "/a.png").LoadSprite()->size, Vec2(3, 2));
}

TEST_F(ExtensionsTest, TheServersTimeRunsOnAndABadAnswerChangesNothing) {
    const LoopbackServer server([](const std::string& request) {
        // Two failures are played: /gone answers with status 404, and /other with status 200 but a
        // text that is no date.
        return LoopbackServer::Reply{request.starts_with("GET /gone") ? 404 : 200,
                                     request.starts_with("GET /time") ? "2031-04-05 06:07:08\n" : "teatime"};
    });
    for (const char* page : {"/gone", "/other"}) {
        SyncTime(server.Url() + page);
        EXPECT_NE(TakeErrors(), "");
        EXPECT_FALSE(TimeManager::Instance().HaveSyncTime);
    }
    SyncTime(server.Url() + "/time");
    RunSeconds(2);
    EXPECT_TRUE(TimeManager::Instance().HaveSyncTime);
    // Two seconds after 06:07:08 it should be 06:07:10; the bounds leave a second on either side
    // for the real time that the request takes.
    EXPECT_GT(TimeManager::Instance().NetTime(), DateTime(2031, 4, 5, 6, 7, 9));
    EXPECT_LT(TimeManager::Instance().NetTime(), DateTime(2031, 4, 5, 6, 7, 11));
}

TEST_F(ExtensionsTest, TheLogViewerShowsTheNewestLinesOverItsMask) {
    WriteAsset("Viewer.xml", R"(<Object><LogViewer text="Lines" lineCount="2"/><LogViewerMaskReceiver mask="Mask"/>
        <Object name="Mask" active="false"/><Object name="Lines" active="false"><Text/></Object></Object>)");
    const Ref<LogViewer> viewer = Instantiate(*Resources::Load<LogViewer>("Viewer"));
    // The viewer and the receiver are components, so the first child object is the mask.
    const SceneObject& mask = *viewer->Owner().ChildList().front();
    for (int line = 1; line <= 3; ++line) {
        // Logged before Show, so the viewer has to collect lines while hidden. With a lineCount of
        // 2, the first of the three is dropped.
        Log::Info("line {}", line);
    }
    viewer->Show();
    RunFrames(2);
    EXPECT_TRUE(mask.IsActive());
    EXPECT_EQ(viewer->Owner().GetComponentInChildren<ui::Text>()->GetText(), "line 2\nline 3");
    viewer->Hide();
    EXPECT_FALSE(mask.IsActive());
}

}  // namespace
}  // namespace fendrake
