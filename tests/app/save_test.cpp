/*
 * Checks that models survive being written, stored and read back, and that bad data is refused
 * without being lost. The usual path is to change the Pantry model, save it through GameSave and
 * restart the engine, after which GetModel shows what was stored. Some tests step in between,
 * editing the decoded graph, the raw bytes or the stored preference before the restart. A pantry
 * with 5 jars is a fresh one, so that number after a restart shows that the stored game was not
 * used.
 */
#include "app/app_hooks.h"
#include "app/save/serialize_manager.h"
#include "app/save/version.h"
#include "engine/platform/preferences.h"
#include "framework/core/util/byte_extension.h"
#include "framework/data/nrbf/packing.h"
#include "support/app_test.h"
#include "support/sample_models.h"

namespace fendrake {
namespace {

using namespace sample;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Nrbf = Zanvo::Nrbf;

constexpr int kCursedJars = 13;

// Fails at start when the loaded pantry holds the cursed count. This gives the tests a save that
// decodes well but cannot be played.
struct Keeper : Controller<Keeper> {
    void Start() override {
        if (GetModel<Pantry>().jars == kCursedJars) {
            throw std::runtime_error("cursed");
        }
    }
};

/// Saves members behind accessors, one of which cannot be written.
class Jar : public Object {
public:
    static void Describe(Type<Jar>& type) {
        type.SavedAs("Jar");
        type.Saved("lid", &Jar::lid).SavedProperty("label", &Jar::Label, &Jar::SetLabel);
        // Has a getter and no setter: the value is written, but there is no way to read it back
        // in.
        type.SavedProperty("weight", &Jar::Weight);
    }

    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }
    // Derived from the lid, so a lid of 3 has to be saved as a weight of 103.
    int Weight() const { return 100 + lid; }

    int lid = 0;

private:
    std::string label;
};

struct Brine {
    virtual ~Brine() = default;

    // Together with the virtual destructor this gives Brine a size, which pushes the Jar part of
    // PickleJar away from the start of the object.
    double salt = 0.5;
};

/// Its jar lies behind the brine, so that the jar's members are found at an offset.
struct PickleJar : Brine, Jar {
    static void Describe(Type<PickleJar>& type) {
        type.SavedAs("PickleJar");
        type.Extends<Jar>();
    }
};

// Saves a second member under the inherited name "lid". Two values under one key could not be told
// apart, so serializing it has to throw.
struct TwoLids : Jar {
    static void Describe(Type<TwoLids>& type) {
        type.SavedAs("TwoLids");
        type.Extends<Jar>().SavedProperty("lid", &TwoLids::Weight);
    }
};

class SaveTest : public AppTest {
protected:
    void Prepare(TypeRegistry& registry) override { registry.Add<Treat, Cake, Pantry, Keeper>(); }

    // Restarts without saving first, unlike SaveAndReload. Tests that put their own text into
    // Preferences need this, or a fresh save would replace it.
    void Reload() {
        RestartEngine();
        StartRules();
    }
};

TEST_F(SaveTest, EveryKindOfValueComesBackWithItsSharingAndOrder) {
    EXPECT_FALSE(GetModel<Pantry>().isLoadData);
    GetModel<Pantry>().Fill();
    // A copy, because the reload replaces the model that GetModel refers to.
    const Pantry before = GetModel<Pantry>();
    SaveAndReload();

    const Pantry& after = GetModel<Pantry>();
    // Gathers the members that can be compared by value. The stock and the queue hold pointers,
    // which differ after loading, and are checked separately below.
    const auto plain = [](const Pantry& p) {
        return std::tuple(p.open, p.jars, p.gems.Value(), p.heat, p.dust, p.sign, p.built, p.swept, p.gold.Value(),
                          p.days, p.notes);
    };
    EXPECT_TRUE(after.isLoadData);
    EXPECT_TRUE(plain(after) == plain(before));
    const auto cake = std::dynamic_pointer_cast<Cake>(after.stock.at(before.queue[0]->guid));
    ASSERT_TRUE(cake);
    EXPECT_EQ(cake->filling.Value(), Filling::Cream);
    // The comparison is by pointer: a treat reached through the stock, the queue or a cake's
    // layers must be one object again, not equal copies.
    EXPECT_THAT(after.queue, testing::ElementsAre(cake, cake->layers[0]));
}

TEST_F(SaveTest, OneObjectIsWrittenUnderItsKeysAndReadOnlyIntoItsOwnClass) {
    Cake cake;
    cake.filling = Filling::Cream;
    cake.layers = {std::make_shared<Treat>()};
    Nrbf::Graph entries;
    Extend::Serialize(cake, entries);
    EXPECT_THAT(entries.nodes.at(entries.root.index).layout->memberNames, ElementsAre("guid", "filling", "layers"));

    Cake copy;
    Extend::Deserialize(copy, entries);
    EXPECT_EQ(copy.guid, cake.guid);
    EXPECT_EQ(copy.filling.Value(), Filling::Cream);
    EXPECT_EQ(copy.layers.at(0)->guid, cake.layers[0]->guid);
    Treat treat;
    // The root of the graph is a Cake, so it is refused for a Treat even though both have a guid.
    EXPECT_THROW(Extend::Deserialize(treat, entries), Nrbf::FormatError);
}

TEST_F(SaveTest, PropertiesAreWrittenAfterFieldsAndOneThatCannotBeSetIsPassedOver) {
    PickleJar jar;
    jar.lid = 3;
    jar.SetLabel("plum");
    Nrbf::Graph entries;
    Extend::Serialize(jar, entries);
    const Nrbf::Node& root = entries.nodes.at(entries.root.index);
    // The lid and the label come from Jar, so this also shows that inherited members are read at
    // the right offset.
    EXPECT_THAT(root.layout->memberNames, ElementsAre("lid", "label", "weight"));
    EXPECT_EQ(root.values.at(2), Nrbf::Value(103));

    PickleJar copy;
    Extend::Deserialize(copy, entries);
    EXPECT_EQ(copy.lid, 3);
    EXPECT_EQ(copy.Label(), "plum");
    // The weight costs an error line and nothing more; the members around it are still restored.
    EXPECT_EQ(TakeErrors(), "Can't set value to weight of:PickleJar\n");
    EXPECT_THROW(Extend::Serialize(TwoLids(), entries), std::logic_error);
}

TEST_F(SaveTest, ReadsAnotherWritersOlderSaveWithForwardReferences) {
    // clang-format off
    constexpr std::string_view bytes =
        "\0" "\1\0\0\0" "\xff\xff\xff\xff" "\1\0\0\0" "\0\0\0\0"
        "\x0c" "\2\0\0\0" "\3" "Old"
        "\5" "\1\0\0\0" "\x0c" "ModelManager" "\2\0\0\0" "\4" "gone" "\6" "models" "\0\3" "\x08" "\3" "Map" "\2\0\0\0"
            "\x2a\0\0\0" "\x09" "\3\0\0\0"
        "\4" "\3\0\0\0" "\3" "Map" "\2\0\0\0" "\4" "keys" "\6" "values" "\6\5"
            "\x11" "\4\0\0\0" "\1\0\0\0" "\6" "\5\0\0\0" "\6" "Pantry"
            "\x10" "\6\0\0\0" "\1\0\0\0" "\x09" "\7\0\0\0"
        "\5" "\7\0\0\0" "\6" "Pantry" "\2\0\0\0" "\4" "days" "\4" "sign" "\7\1" "\x08" "\2\0\0\0"
            "\x0f" "\x08\0\0\0" "\1\0\0\0" "\x08" "\x09\0\0\0" "\x0a"
        "\x0b"sv;
    // clang-format on
    const LogRecorder log;
    const SerializeManager::Root root = SerializeManager::DeSerializeFromBytes(bytes);
    ASSERT_TRUE(root);
    EXPECT_THAT(log.lines, testing::Contains("读取旧数据 , ModelManager.models "));
    // Has to come before GetModel, as it does for a save read from a file.
    root->OnDeSerialized();
    EXPECT_EQ(root->GetModel<Pantry>().days, std::set{9});
    // This save has no jars, and a member that is missing keeps its default.
    EXPECT_EQ(root->GetModel<Pantry>().jars, 5);
    // The old member name is understood when reading but is not written again.
    EXPECT_THAT(*SerializeManager::SerializeToBytes(*root), testing::Not(HasSubstr("models")));
}

TEST_F(SaveTest, ReadsTheNamesAndLibrariesThatDotNetWrites) {
    // A treat whose filling .NET names with the assembly of its argument, after the library of each class.
    // clang-format off
    constexpr std::string_view bytes =
        "\0" "\1\0\0\0" "\xff\xff\xff\xff" "\1\0\0\0" "\0\0\0\0"
        "\x0c" "\2\0\0\0" "\x46" "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
        "\5" "\1\0\0\0" "\5" "Treat" "\1\0\0\0" "\7" "filling" "\4"
            "\x61" "TriggerValue`1[[Filling, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"
            "\2\0\0\0" "\2\0\0\0"
            "\x09" "\3\0\0\0"
        "\x0c" "\4\0\0\0" "\x0b" "Fillings, 1"
        "\5" "\3\0\0\0"
            "\x61" "TriggerValue`1[[Filling, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]"
            "\1\0\0\0" "\5" "Value" "\4" "\7" "Filling" "\4\0\0\0" "\2\0\0\0"
            "\x09" "\5\0\0\0"
        "\5" "\5\0\0\0" "\7" "Filling" "\1\0\0\0" "\7" "value__" "\0" "\x08" "\4\0\0\0" "\7\0\0\0"
        "\x0b"sv;
    // clang-format on
    const auto treat = Zanvo::ByteExtension::ToType<std::shared_ptr<Treat>>(bytes);
    ASSERT_TRUE(treat);
    EXPECT_EQ(treat->filling.Value(), Filling::Cream);
}

TEST_F(SaveTest, AStoredGameWithoutItsModelsOrOfAnotherKindIsUnreadableAndKept) {
    GetModel<Pantry>().jars = 9;
    GameSave::Instance().SaveData();
    // The preference holds Base64 text, so the save is decoded twice, edited as a graph and
    // encoded the same way back.
    Nrbf::Graph save = Nrbf::Decode(Zanvo::ByteExtension::FromBase64String(Preferences::GetString(GameSave::kKey)));
    Nrbf::Node& root = save.nodes.at(save.root.index);
    // Values are stored by position, parallel to memberNames, so the place of modelList has to be
    // looked up by name first.
    const auto list = std::ranges::find(root.layout->memberNames, "modelList") - root.layout->memberNames.begin();
    root.values.at(list) = Nrbf::Value();
    const std::string stored = Zanvo::ByteExtension::ToBase64String(Nrbf::Encode(save));
    Preferences::SetString(GameSave::kKey, stored);
    Reload();
    EXPECT_THAT(TakeErrors(), HasSubstr("数据反序列化异常"));
    // 5 and not the 9 that was saved: the game started afresh.
    EXPECT_EQ(GetModel<Pantry>().jars, 5);

    // 2 to the power of 40 does not fit into 32 bits, so a copy made through a plain int would
    // show. An integer under the key is also of the wrong kind, as a save is text.
    const std::int64_t number = std::int64_t{1} << 40;
    Preferences::SetInt(GameSave::kKey, number);
    Reload();
    EXPECT_THAT(TakeErrors(), HasSubstr("数据反序列化异常"));
    // A new save now takes the key, and both earlier contents must still be found afterwards: the
    // text under the first spare key and the number, still as a number, under the second.
    SaveAndReload();
    EXPECT_EQ(Preferences::GetString(GameSave::kUnreadableKey), stored);
    EXPECT_EQ(Preferences::GetInt("GameData.Unreadable2"), number);
    EXPECT_TRUE(Preferences::HoldsInt("GameData.Unreadable2"));
}

TEST_F(SaveTest, TextThatIsNotUtf8ReadsWithAReplacementForEachBadSequenceAndIsNeverWritten) {
    // The byte 0xff cannot occur in UTF-8, and the B after it has to survive. The second case is
    // the start of a three-byte character, and its two bytes count as one bad sequence. The B
    // stands in its own literal because it would otherwise be read as part of the hex escape.
    const std::pair<std::string_view, std::string_view> cases[] = {{"\xff"
                                                                    "B",
                                                                    "\uFFFD"
                                                                    "B"},
                                                                   {"\xe4\xb8", "\uFFFD"}};
    for (const auto& [bad, read] : cases) {
        SCOPED_TRACE(read);
        GetModel<Pantry>().sign = "营业中AB";
        std::string bytes = *SerializeManager::SerializeToBytes(ModelManager::Instance());
        // Two bytes replace two bytes, so the lengths noted in the stream stay right and the text
        // alone is damaged.
        bytes.replace(bytes.find("AB"), 2, bad);
        const std::string stored = Zanvo::ByteExtension::ToBase64String(bytes);
        Preferences::SetString(GameSave::kKey, stored);
        const LogRecorder log;
        Reload();
        EXPECT_EQ(GetModel<Pantry>().sign, "营业中" + std::string(read));
        // One line for the whole load, and the recorder was made before Reload so as to catch it.
        EXPECT_EQ(
            std::ranges::count_if(log.lines, [](const std::string& line) { return line.find("UTF-8") != line.npos; }),
            1);
        EXPECT_EQ(Preferences::GetString(GameSave::kMendedKey), stored);
        // Cleared so that the second case cannot pass on the copy left by the first.
        Preferences::DeleteKey(GameSave::kMendedKey);
    }
    // Nor does a text that came to be wrong in memory reach a save.
    GetModel<Pantry>().sign = "\xff\xfe!";
    // Decoding finds nothing to mend, which shows that the replacement took place while writing.
    // The two bad bytes became two replacement characters.
    const Nrbf::Graph written = Nrbf::Decode(*SerializeManager::SerializeToBytes(ModelManager::Instance()));
    EXPECT_EQ(written.mendedTexts, 0);
    EXPECT_THAT(written.nodes, testing::Contains(testing::Field(&Nrbf::Node::text, "\uFFFD\uFFFD!")));
}

TEST_F(SaveTest, RefusesForeignClassesRingsAndValuesThatUnfold) {
    const auto instance = [](Nrbf::Layout layout, std::vector<Nrbf::Value> members) {
        return Nrbf::Node{Nrbf::Node::Kind::Instance, {}, std::make_shared<Nrbf::Layout>(layout), members};
    };
    const auto array = [](std::vector<Nrbf::Value> items) {
        return Nrbf::Node{Nrbf::Node::Kind::Array, {}, {}, items};
    };
    using Id = Nrbf::NodeId;
    // A node's id is its place in the list. The first graph names a registered class that is no
    // treat. In the second, cake 0 has the list 1, which contains cake 0 again. In the third,
    // cakes 2 and 3 share the list 4; a list is held by value, so each cake would need a copy, and
    // such sharing repeated over many levels would grow without measure.
    const Nrbf::Graph hostile[] = {
        {{instance({"Keeper"}, {})}},
        {{instance({"Cake", {"layers"}}, {Id{1}}), array({Id{0}})}},
        {{instance({"Cake", {"layers"}}, {Id{1}}), array({Id{2}, Id{3}}), instance({"Cake", {"layers"}}, {Id{4}}),
          instance({"Cake", {"layers"}}, {Id{4}}), array({})}},
    };
    for (const Nrbf::Graph& graph : hostile) {
        EXPECT_THROW(Zanvo::ByteExtension::ToType<std::shared_ptr<Treat>>(Nrbf::Encode(graph)), Nrbf::FormatError);
    }
    EXPECT_EQ(Zanvo::TExtension::DeepCopy(2.5f), 2.5f);
}

TEST_F(SaveTest, AnAutosaveNeverReplacesANewerSaveAndTheTutorialHoldsBothBack) {
    GetModel<Pantry>().jars = 1;
    // The autosave is still under way when SaveData stores 2, and the frames below let it finish.
    // Its older count of 1 must not land on top.
    GameSave::Instance().SaveDataAsync();
    GetModel<Pantry>().jars = 2;
    GameSave::Instance().SaveData();
    GetModel<Pantry>().jars = 3;
    // While this returns true neither way of saving may store the 3.
    AppHooks::Current().isGuiding = [] { return true; };
    GameSave::Instance().SaveData();
    GameSave::Instance().SaveDataAsync();
    RunFrames(3);
    Reload();
    EXPECT_EQ(GetModel<Pantry>().jars, 2);

    GetModel<Pantry>().jars = 4;
    GameSave::Instance().SaveDataAsync();
    GetModel<Pantry>().jars = 5;
    // The autosave takes its values when it is called: the 5 set afterwards is not in it, although
    // the writing is finished during these frames.
    RunFrames(3);
    Reload();
    EXPECT_EQ(GetModel<Pantry>().jars, 4);
}

TEST_F(SaveTest, AStoredGameThatCannotBeUsedIsSetAsideBeforeAFreshStart) {
    GetModel<Pantry>().jars = kCursedJars;
    GameSave::Instance().SaveData();
    // Read before the restart, since the game moves this text to another key when it fails to
    // start with it.
    const std::string cursed = Preferences::GetString(GameSave::kKey);
    Reload();
    EXPECT_THAT(TakeErrors(), HasSubstr("cursed"));
    EXPECT_EQ(GetModel<Pantry>().jars, 5);

    Preferences::SetString(GameSave::kKey, "not even Base64!");
    Reload();
    EXPECT_THAT(TakeErrors(), HasSubstr("数据反序列化异常"));
    SaveAndReload();
    // The second unusable save gets a key of its own and does not replace the first.
    EXPECT_EQ(Preferences::GetString("GameData.Unreadable"), cursed);
    EXPECT_EQ(Preferences::GetString("GameData.Unreadable2"), "not even Base64!");
}

TEST_F(SaveTest, FileSavesRotateThroughThreeCopies) {
    const std::filesystem::path path = folder.Path() / "SaveData";
    const SerializeManager& files = SerializeManager::Instance();
    for (int jars = 1; jars <= 4; ++jars) {
        GetModel<Pantry>().jars = jars;
        ASSERT_TRUE(files.SaveToFile(ModelManager::Instance(), path));
        // Moves on to the next copy after each save, so with three places the fourth save goes
        // over the oldest.
        files.MoveIndex(path);
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + "3"));
    // GetSavePath has to pick the newest copy, the one with 4 jars; value() throws if it finds
    // none.
    const SerializeManager::Root root = files.LoadData(files.GetSavePath(path).value());
    root->OnDeSerialized();
    EXPECT_EQ(root->GetModel<Pantry>().jars, 4);
}

TEST(Version, ComparesPartByPart) {
    // The parts compare as numbers. As text, "1.10" would come before "1.9".
    EXPECT_LT(Version("1.9"), Version("1.10"));
    // Parts that are missing count as zero.
    EXPECT_EQ(Version("1.2"), Version("1.2.0"));
    EXPECT_THROW(Version("1.x"), std::invalid_argument);
}

}  // namespace
}  // namespace fendrake
