/*
 * Writes extra language files beside the ones the engine already has, then checks translation, the
 * choice of language, and the refusal of bad keys. The last test compares the two shipped
 * languages with each other, so it fails when a text is added to one of them alone.
 */
#include "engine/localization/localization.h"

#include "engine/assets/asset.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, FillsInNamedParameters) {
    WriteAsset("Languages/English/test.json", R"({"Gift": "{n} x {what}, {n}! {other} }{", "Tea": "Bubble Tea"})");

    // A parameter whose value is itself a key is translated first: Tea becomes Bubble Tea. Unknown
    // names and unpaired braces stay as they are.
    EXPECT_EQ(Localization::Translate("Gift", {{"what", "Tea"}, {"n", 3}}), "3 x Bubble Tea, 3! {other} }{");
    // Inserted text is not searched again, or the {what} that came in through n would turn into 1.
    EXPECT_EQ(Localization::Translate("Gift", {{"n", "{what}"}, {"what", 1}}), "{what} x 1, {what}! {other} }{");
    EXPECT_EQ(Localization::Translate("Unknown"), "Unknown");
}

TEST_F(LocalizationTest, ShowsChineseOrElseEnglishAndTellsOfEachChange) {
    int changes = 0;
    Localization::OnLanguageChanged() += [&] { ++changes; };

    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Translate("UI/Take"), "Take");
    Localization::SetLanguage("ChineseTraditional");
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(Localization::Translate("UI/Take"), "领取");
    // Three calls make one change: German still shows English, and ChineseTraditional already
    // shows Chinese.
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, RefusesAKeyWithTwoTexts) {
    WriteAsset("Languages/English/zz.json", "{\"UI/Ok\": \"OK\",\n\"UI/Take\": \"Grab\"}");

    EXPECT_THAT([] { Localization::Has("UI/Ok"); }, ThrowsMessage<AssetError>(HasSubstr("zz.json:2")));
}

TEST_F(LocalizationTest, RefusesAnUnknownTerm) {
    Term term;
    EXPECT_TRUE(TextCodec<Term>::Parse("UI/Ok", term));
    EXPECT_ANY_THROW(TextCodec<Term>::Parse("UI/Okay", term));
}

TEST_F(LocalizationTest, BothLanguagesHaveTheSameKeysAndParameters) {
    const auto outline = [](std::string_view language) {
        Localization::SetLanguage(language);
        std::set<std::string> entries;
        for (const std::string& key : Localization::Keys()) {
            entries.insert(key);
            const std::string text = Localization::Translate(key);
            for (const std::string_view name : Localization::Placeholders(text)) {
                entries.insert(fmt::format("{} {{{}}}", key, name));
            }
        }
        return entries;
    };
    std::vector<std::string> inOnlyOne;
    // The algorithm needs sorted input, which the sets provide. Each call sets its own language,
    // so it does not matter which argument is evaluated first.
    std::ranges::set_symmetric_difference(outline("English"), outline("Chinese"), std::back_inserter(inOnlyOne));

    EXPECT_THAT(inOnlyOne, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
