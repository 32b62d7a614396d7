/*
 * Runs the audit over the whole gallery scene and over small faulty scenes, and checks that an
 * idle interface costs nothing. The gallery tests start with the scene loaded and 0.3 seconds run,
 * while the audit's own tests begin on an empty stage and show one object at a time.
 */
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "engine/render/rendering.h"
#include "engine/ui/audit.h"
#include "engine/ui/text.h"
#include "support/allocations.h"
#include "support/interface_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GalleryTest : public InterfaceTest {
protected:
    GalleryTest() {
        Scene::Load("Gallery");
        RunSeconds(0.3f);
    }
};

TEST_F(GalleryTest, PassesTheAuditInBothLanguages) {
    for (const char* language : {"English", "Chinese"}) {
        Localization::SetLanguage(language);
        // Each tap starts from what the last one left. Open comes at the end, since its modal has
        // to be closed again before the tabs are tapped in the next language.
        for (const char* control : {"ListsTab", "DrawingTab", "ControlsTab", "Open"}) {
            Tap(control);
            RunSeconds(0.3f);
            EXPECT_THAT(Audit(), IsEmpty()) << language << ", after " << control;
        }
        // Had the tap missed, the audit would have passed without seeing the modal.
        EXPECT_TRUE(Find("Modal")->IsActive());
        Find("Modal")->SetActive(false);
    }
}

TEST_F(GalleryTest, DoesNoWorkWhileNothingChanges) {
    Tap("ListsTab");
    RunSeconds(0.3f);
    // Drawing once before the counters are read gets pending shaping and layout out of the way.
    Rendering::Screenshot();
    const int shapings = TextBlock::ShapingCount();
    const int layouts = Layout::WorkCount();

    // Only the frames are measured for allocations; the screenshot stays outside.
    EXPECT_EQ(AllocationsIn([this] { RunFrames(10); }), 0u);
    Rendering::Screenshot();
    EXPECT_EQ(TextBlock::ShapingCount(), shapings);
    EXPECT_EQ(Layout::WorkCount(), layouts);
    EXPECT_EQ(Rendering::Stats().drawCalls, 1);
}

TEST_F(GalleryTest, EveryTemplateOfTheKitLoadsWithoutParameters) {
    for (const std::string& path : Resources::List("Prefabs/Kit")) {
        EXPECT_TRUE(Resources::Load<SceneObject>(path)) << path;
    }
}

using AuditTest = InterfaceTest;

TEST_F(AuditTest, NamesEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Object size="60 40"><Text text="Far too long"/></Object>)", "does not fit"},
        {R"(<Object scale="0.5"><Text text="Tiny" size="40"/></Object>)", "only 20 pixels"},
        {R"(<Object position="530 0"><Text text="Edge"/></Object>)", "runs off the screen"},
        {R"(<Object><Text text="UI/Take"/></Object>)", "not translated"},
        {R"(<Object><Text text="&#x1F9C1;"/></Object>)", "lacks a glyph"},
        {R"(<Object size="200" scale="0.5"><Button/></Object>)", "only 100 x 100"},
        {R"(<Object size="200" position="0 900"><Button/></Object>)", "runs off the screen"},
    };
    for (const auto& [object, problem] : cases) {
        RestartEngine();
        Show(object);
        // Exactly one finding is allowed, so each object must be right in every other respect. The
        // sizes named are those after scaling: 40 at 0.5 is 20 pixels, and 200 at 0.5 is 100.
        EXPECT_THAT(Audit(), ElementsAre(HasSubstr(problem))) << object;
    }
}

}  // namespace
}  // namespace engine::ui
