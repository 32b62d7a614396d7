/*
 * Checks how delivered updates replace the game's own assets and how the chosen language steers
 * texts, resources and components. The first fixture writes bundles into the update folder and
 * rebuilds the index, then loads by path to see which source wins. The second sets up one text
 * table per language and switches between them, both through the service and through a button in a
 * scene. Loads that are asynchronous need frames before their answers arrive.
 */
#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_registry.h"
#include "framework/data/data_types.h"
#include "framework/data/local/localized_components.h"
#include "framework/data/update/md5_util.h"
#include "framework/data/update/res_path.h"
#include "support/interface_test.h"

namespace Zanvo {
namespace {

using Local::LanguageEnum;
namespace Service = Local::Localization;

class ReplacementsTest : public InterfaceTest {
protected:
    ReplacementsTest() { WriteAsset("Data/Items.txt", "built in"); }

    static void Deliver(const std::string& file, std::string_view bytes) {
        WriteFile(ResPath::UpdatePath() / file, bytes);
        // The index is rebuilt after each delivery, so that the following load takes the new file
        // into account.
        ResManager::Ins()->UpdateCache();
    }
    static void DeliverItems(const std::string& file, std::string text) {
        Deliver(file, AssetBundle::Pack({{"Items.txt", text}}));
    }
    static std::string TextAt(std::string_view path) {
        const Ref<TextAsset> asset = UResources::Load<TextAsset>(path);
        return asset ? asset->text : "nothing";
    }
};

TEST_F(ReplacementsTest, NamesPathsAndDigests) {
    // Slashes of either kind, a leading or doubled slash, the extension and a trailing space all
    // reduce to one key.
    for (const char* path : {"Icons\\Coin.asset", "/Icons/Coin", "Icons//Coin.asset "}) {
        EXPECT_EQ(ResPath::GetResPath(path), "Icons/Coin");
    }
    // Only the file name is replaced by its digest; the folder and the extension remain readable.
    EXPECT_EQ(ResPath::GetEncryptFilePath("Dir/ABC.png"), "Dir/900150983cd24fb0d6963f7d28e17f72.png");
    EXPECT_EQ(ResPath::FormatAssetPath("Dir\\ABC.png", true), "Dir/abc.png");
    // Without a folder the name is not put into lower case, which the template test below relies
    // on.
    EXPECT_EQ(ResPath::FormatAssetPath("ABC.png", true), "ABC.png");
    EXPECT_EQ(MD5Util::GetShortMd5("abc"), "nvtbr8");
}

TEST_F(ReplacementsTest, PrefersTheDigestThenTheLowerCaseNameThenTheGamesOwn) {
    EXPECT_EQ(TextAt("Data\\Items.asset"), "built in");
    Deliver("Data/items.asset", "no bundle");
    // A file that is no bundle is passed over in favour of the game's own asset. A valid bundle
    // that lacks the asset, as in the next step, still wins and gives nothing.
    EXPECT_EQ(TextAt("Data/Items"), "built in");
    Deliver("Data/items.asset", AssetBundle::Pack({{"Other.txt", ""}}));
    EXPECT_EQ(TextAt("Data/Items"), "nothing");
    DeliverItems("Data/items.asset", "by name");
    EXPECT_EQ(TextAt("Data/Items"), "by name");
    // The file delivered by name is still there, so this shows that the digest is preferred.
    DeliverItems("Data/" + MD5Util::GetMD5("items") + ".asset", "by digest");
    EXPECT_EQ(TextAt("Data/Items"), "by digest");
    EXPECT_THROW(UResources::Load<Sprite>("Data/Items"), std::bad_cast);
}

TEST_F(ReplacementsTest, ATypedLoadTakesTheFirstAssetUnderThePath) {
    WriteAsset("Data/Items.xml", R"(<Object name="Items"/>)");
    // The template and the text share one path. The load settles on the template first and then
    // fails the cast; it does not search on for a matching type.
    EXPECT_THROW(UResources::Load<TextAsset>("Data/Items"), std::bad_cast);
    EXPECT_EQ(UResources::Load<SceneObject>("Data/Items")->Name(), "Items");
    EXPECT_EQ(UResources::Load<TextAsset>("Data/Missing"), nullptr);
}

TEST_F(ReplacementsTest, ABundleCannotWriteOutsideItself) {
    // An entry name that climbs out with ".." is refused, and so is a bundle cut off after 15
    // bytes.
    EXPECT_ANY_THROW(AssetBundle(AssetBundle::Pack({{"../escaped.txt", ""}})));
    EXPECT_ANY_THROW(AssetBundle(AssetBundle::Pack({{"a.txt", "whole"}}).substr(0, 15)));
}

TEST_F(ReplacementsTest, LoadsAskedForTogetherShareOneAndSurviveANewIndex) {
    DeliverItems("Data/items.asset", "new");
    std::vector<Ref<Object>> answers;
    for (int load = 0; load < 2; ++load) {
        // Both requests are made before a frame runs, so the second one meets a load that is still
        // pending.
        UResources::LoadAsync("Data/Items", [&](Ref<Object> asset) { answers.push_back(asset); });
    }
    // Rebuilding the index must not lose the pending requests or their shared result.
    ResManager::Ins()->UpdateCache();
    RunFrames(2);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], answers[1]);
    Show("");
    EXPECT_NE(UResources::Load("Data/Items"), answers[0]) << "a new scene empties the cache";
    // The reference held here keeps the old asset usable after the cache let go of it.
    EXPECT_EQ(answers[0].As<TextAsset>()->text, "new");
}

TEST_F(ReplacementsTest, ReplacesTemplatesAndScenes) {
    Show("");
    // A delivered template may build on one of the game's own through "use".
    Deliver("Sign.asset", AssetBundle::Pack({{"Sign.xml", R"(<Object name="Open" use="Prefabs/Kit/Card"/>)"}}));
    Deliver("Test.asset", AssetBundle::Pack({{"Scenes/Test.xml", R"(<Scene><Object name="Newer"/></Scene>)"}}));
    Deliver("card.asset", AssetBundle::Pack({{"Card.xml", R"(<Object name="Replaced"/>)"}}));

    EXPECT_EQ(UResources::Load<SceneObject>("Sign")->Name(), "Open");
    // The file was delivered as card.asset, and the lookup for "Card" does not try the lower-case
    // spelling.
    EXPECT_EQ(UResources::Load<SceneObject>("Card"), nullptr) << "a name outside a folder keeps its case";
    EXPECT_FALSE(UResources::LoadScene("Nowhere"));
    ASSERT_TRUE(UResources::LoadScene("Test"));
    ResManager::Ins()->UpdateCache();
    Scene::Load("Test");
    EXPECT_TRUE(Scene::Find("Newer"));
    // The replacement prepared by LoadScene() serves one load only; the next one gets the game's
    // own scene again.
    Scene::Load("Test");
    EXPECT_FALSE(Scene::Find("Newer"));
}

class FrameworkLanguageTest : public InterfaceTest {
protected:
    FrameworkLanguageTest() {
        WriteAsset("ZH_TW/TextString.json", R"({"Hi": "你好"})");
        WriteAsset("EN_US/TextString.json", R"({"Hi": "Hello"})");
        // The value is a number on purpose: a lookup in this table has to return the caller's
        // fallback.
        WriteAsset("JA_JP/TextString.json", R"({"Hi": 5})");
        RegisterDataTypes(TypeRegistry::Current());
    }
};

TEST_F(FrameworkLanguageTest, KeepsTheFirstRunsLanguage) {
    Platform::Current().language = "ChineseTraditional";
    std::vector<bool> initedWhenHeard;
    Service::OnLanguageChanged() += [&](LanguageEnum, LanguageEnum) { initedWhenHeard.push_back(Service::IsInited()); };
    Service::Init();
    // Init() announces the language once, before it reports itself as initialised, so listeners
    // can tell the first choice from a later change.
    EXPECT_THAT(initedWhenHeard, testing::ElementsAre(false));
    EXPECT_TRUE(Service::IsInited());
    RestartEngine();
    // After the restart the language has to come from the saved preference that the first run
    // wrote.
    Service::Init();

    EXPECT_EQ(Preferences::GetInt(Service::LanguageSaveKey), 1001);
    EXPECT_EQ(Service::GetText("Hi", "?"), "你好");
    EXPECT_EQ(Service::GetText(LanguageEnum::EN_US, "Hi", "?"), "Hello");
    EXPECT_EQ(Service::GetText(LanguageEnum::JA_JP, "Hi", "?"), "?");
    EXPECT_THROW(Service::SetLanguage(LanguageEnum{7}), std::invalid_argument);
    // The rejected value must leave the current language untouched.
    EXPECT_EQ(Service::Language(), LanguageEnum::ZH_TW);
}

TEST_F(FrameworkLanguageTest, ResourcesTryTheLanguagesFolderFirst) {
    WriteAsset("Flag.txt", "plain");
    WriteAsset("EN_US/Flag.txt", "English");
    WriteAsset("StreamingAssets/notes.txt", "streamed");
    Service::SetLanguage(LanguageEnum::EN_US);
    EXPECT_EQ(Local::LResources::Load<TextAsset>("Flag")->text, "English");
    EXPECT_EQ(Local::LResources::LoadStreamingAsset("notes.txt").Bytes(), "streamed");

    Service::SetLanguage(LanguageEnum::ZH_TW);
    Ref<Object> flag;
    // This language has no Flag in its folder, so the load falls back to the plain path, here by
    // the asynchronous way.
    Local::LResources::LoadAsync<TextAsset>("Flag", [&](Ref<Object> asset) { flag = asset; });
    RunFrames(3);
    EXPECT_EQ(flag.As<TextAsset>()->text, "plain");
}

TEST_F(FrameworkLanguageTest, ComponentsFollowTheLanguageWhileEnabled) {
    WriteAsset("Fonts/Code.xml", R"(<Font family="M PLUS 1 Code"/>)");
    Show(R"(<Object name="Listed"><Text text="authored"/>
              <LocalizedText><Item Language="EN_US" Value="Yes"/><Item Language="ZH_TW" Value="是"/></LocalizedText></Object>
            <Object name="Keyed"><Text/><LocalizedTextDic Key="Hi"/></Object>
            <Object><LocalizedTransform><Item Language="EN_US" Value="A"/></LocalizedTransform><Object name="A"/></Object>
            <Object name="Switch" size="200"><HitArea/><SwitchLanTestBtn Language="EN_US"/></Object>
            <Object name="Set"><Text text="authored" size="40"/><LocalizedTextComplex>
              <Item Language="EN_US"><Value Text="Typed" Font="Fonts/Code" Size="50"/></Item></LocalizedTextComplex>
            </Object>)");
    const auto shown = [](std::string_view name) { return Find<ui::Text>(name)->GetText(); };
    // No language has been applied yet: listed texts keep what was authored, a keyed text reports
    // its missing entry, and the object tied to a language is hidden.
    EXPECT_EQ(shown("Listed"), "authored");
    EXPECT_FALSE(Find<ui::Text>("Set")->font);
    EXPECT_THAT(shown("Keyed"), testing::HasSubstr("not found!"));
    EXPECT_FALSE(Find("A")->IsActive());

    // The button is the only thing that sets the language here, so everything checked next follows
    // from the tap.
    Tap("Switch");
    EXPECT_EQ(shown("Keyed"), "Hello");
    EXPECT_TRUE(Find("A")->IsActive());
    const ui::Text& set = *Find<ui::Text>("Set");
    EXPECT_EQ(std::tuple(set.GetText(), set.font, set.size),
              std::tuple("Typed", Resources::Load<engine::Font>("Fonts/Code"), 50.0f));

    Find("Listed")->SetActive(false);
    Service::SetLanguage(LanguageEnum::ZH_TW);
    // A disabled component ignores the change and keeps the English value; it catches up when it
    // is enabled again.
    EXPECT_EQ(shown("Listed"), "Yes");
    Find("Listed")->SetActive(true);
    EXPECT_EQ(shown("Listed"), "是");
}

}  // namespace
}  // namespace Zanvo
