/*
 * Checks how XML assets become objects: templates laid over one another, data assets that refer to
 * each other, copies, and the errors for faulty files. The structs below declare their fields
 * through Describe, and the loader matches attributes and child elements to those names. The
 * fixture registers them before it writes the Jar template, on which the scene tests build.
 */
#include "engine/assets/resources.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/cloner.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

NAMED_ENUM(Taste, Sweet, Salty);

struct Step : Object {
    // Child elements of a Step go into then, and a Bake can stand there too because it extends
    // Step.
    static void Describe(Type<Step>& type) { type.Field("minutes", &Step::minutes).Children("then", &Step::then); }
    int minutes = 0;
    std::vector<std::shared_ptr<Step>> then;
};

struct Bake : Step {
    static void Describe(Type<Bake>& type) { type.Extends<Step>().Field("heat", &Bake::heat); }
    float heat = 0;
};

struct Recipe : Asset {
    static void Describe(Type<Recipe>& type) {
        type.Extends<Asset>().Field("first", &Recipe::first).Field("grams", &Recipe::grams);
        type.Field("goesWith", &Recipe::goesWith);
    }
    std::shared_ptr<Step> first;
    // Keeps the order of the file, not that of the enum: in Cake, Salty comes before Sweet.
    OrderedMap<Taste, int> grams;
    Ref<Recipe> goesWith;
};

struct Jar : Component {
    static void Describe(Type<Jar>& type) {
        type.Extends<Component>().Field("count", &Jar::count).Field("label", &Jar::label).Field("next", &Jar::next);
        type.Field("parts", &Jar::parts).Field("recipe", &Jar::recipe).Field("onShake", &Jar::onShake);
        type.Action("Add", &Jar::Add);
    }
    void Add(int amount) { count += amount; }

    int count = 0;
    std::string label;
    Ref<Jar> next;
    std::vector<Ref<SceneObject>> parts;
    Ref<Recipe> recipe;
    ActionEvent<int> onShake;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        TypeRegistry::Current().Add<Step, Bake, Recipe, Jar>();
        // The longer delimiter is needed because the text holds a closing parenthesis followed by
        // a quote, which would end a plain raw string.
        WriteAsset("Jar.xml", R"~(<Object name="Jar" scale="2">
              <Param name="label" default="plain"/>
              <Jar count="1" label="$label jar" parts="Lid, Knob" onShake="Jar.Add; Lid:Object.SetActive(false)"/>
              <Object name="Lid"><Object name="Knob"/></Object>
              <Object name="Sticker"/>
            </Object>)~");
    }
};

TEST_F(TemplateTest, OverridesAreLaidOverTheUsedTemplateAndCopiesPointIntoThemselves) {
    WriteAsset("Shelf.xml", R"(<Object name="Shelf">
          <Object name="Left" use="Jar" label="honey"><Jar next="Right"/></Object>
          <Object name="Right" use="Jar">
            <Jar count="5" next="@Jar"/>
            <Object name="Lid/Knob" position="0 7"/>
            <Object name="Sticker" remove="true"/>
          </Object>
        </Object>)");
    const Ref<SceneObject> shelf = Instantiate(*Resources::Load<SceneObject>("Shelf"));
    // This is a copy of a copy, so the references below must have been redirected twice.
    const auto jars = Instantiate(*shelf)->GetComponentsInChildren<Jar>();

    EXPECT_EQ(jars[0]->Owner().Path(), "Shelf(Clone)(Clone)/Left");
    EXPECT_EQ(jars[0]->label, "honey jar");
    EXPECT_EQ(jars[1]->label, "plain jar");
    // Right names a neighbour on the shelf, so the copy points to its own Right. With the at sign
    // the name means the asset, which is shared and not copied.
    EXPECT_EQ(jars[0]->next, jars[1]);
    EXPECT_EQ(jars[1]->next, Resources::Load<Jar>("Jar"));
    EXPECT_EQ(jars[1]->Owner().ChildCount(), 1);
    // The y of 7 is doubled by the scale of 2 that comes from the Jar template.
    EXPECT_EQ(jars[1]->parts[1]->Position(), Vec3(0, 14, 0));

    // Adds 3 to the 5 set on Right and hides Right's own Lid; the Lid of Left must stay active.
    jars[1]->onShake(3);
    EXPECT_EQ(jars[1]->count, 8);
    EXPECT_FALSE(jars[1]->parts[0]->IsActive());
    EXPECT_TRUE(jars[0]->parts[0]->IsActive());
}

TEST_F(TemplateTest, DataAssetsLoadOnceReferToEachOtherAndCopyDeeply) {
    // Cake and Tart refer to each other, and Tart also takes Cake as its template, grams included.
    // Loading must still end, and must give back the same Cake, not a second one.
    WriteAsset("Cake.xml", R"(<Recipe goesWith="Tart">
          <first><Step minutes="5"><Bake minutes="30" heat="180"/></Step></first>
          <grams><Item key="Salty" value="2"/><Item key="Sweet" value="200"/></grams>
        </Recipe>)");
    WriteAsset("Tart.xml", R"(<Recipe use="Cake" goesWith="Cake"/>)");

    const Ref<Recipe> cake = Resources::Load<Recipe>("Cake");
    EXPECT_EQ(cake->goesWith->goesWith, cake);
    EXPECT_THAT(cake->goesWith->grams, ElementsAre(std::pair(Taste::Salty, 2), std::pair(Taste::Sweet, 200)));
    // A wrong type, a missing asset and a path that climbs upwards give an empty reference, not an
    // exception.
    EXPECT_FALSE(Resources::Load<SceneObject>("Cake"));
    EXPECT_FALSE(Resources::Load<Recipe>("Pie"));
    EXPECT_FALSE(Resources::Load<Recipe>("../assets/Cake"));

    const std::shared_ptr<Recipe> copy = CloneData(*cake);
    EXPECT_NE(copy->first->then[0], cake->first->then[0]);
    // The cast throws unless the copy is still a Bake and not just its Step part.
    EXPECT_EQ(dynamic_cast<Bake&>(*copy->first->then[0]).heat, 180);
}

TEST_F(TemplateTest, EveryFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<Jug/>)", "no class is registered as 'Jug'"},
        {R"(<Jar cuont="1"/>)", "Jar has no field 'cuont'"},
        {R"(<Jar count="many"/>)", "'many' is no int"},
        {R"(<Jar next="Nobody"/>)", "there is no Jar at 'Nobody'"},
        {R"(<Jar recipe="Pie"/>)", "there is no Recipe at 'Pie'"},
        {R"(<Jar onShake="Jar.Spill"/>)", "there is no action 'Jar.Spill'"},
        {R"(<Object use="Pot"/>)", "there is no template 'Pot'"},
        {R"(<Object use="Jar" lable="jam"/>)", "SceneObject has no field 'lable'"},
        {R"(<Object use="Jar"><Object name="Cap/Knob"/></Object>)", "the template has no object 'Cap'"},
        {R"(<Object use="Broken"/>)", "'Broken' uses itself"},
        {R"(<Jar count=1/>)", "Error parsing"},
    };
    for (const auto& [line, message] : faults) {
        // Each fault gets a fresh engine, so nothing loaded for the last one is left over, and Jar
        // has to be registered again. The fault stands on the second line of the file, hence the 2
        // in the expected message.
        RestartEngine();
        TypeRegistry::Current().Add<Jar>();
        WriteAsset("Broken.xml", fmt::format("<Object>\n{}\n</Object>", line));
        EXPECT_THAT([] { Resources::Load<SceneObject>("Broken"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(fmt::format("Broken.xml:2: {}", message))));
    }
}

}  // namespace
}  // namespace engine
