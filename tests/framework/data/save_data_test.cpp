/*
 * Checks that saved values, objects and dictionaries survive a restart, with both the preference
 * store and the JSON module files behind the same calls. Most tests write through SaveData or a
 * saved-value wrapper, then look at the raw stored text as well as the value read back, so they
 * pin the stored format too. RestartEngine stands for a new run, and the save type is chosen again
 * after it wherever JSON is wanted.
 */
#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "framework/data/persistent/save_backends.h"
#include "framework/data/persistent/saved_values.h"
#include "support/engine_test.h"

namespace Zanvo {
namespace {

NAMED_ENUM(Flavour, Mint, Berry);

using Saving = EngineTest;

TEST_F(Saving, ValuesAreKeptAsTextsAcrossRuns) {
    SaveData::SetValue("Pi", 3.14159265f);
    SaveData::SetValue("Audio", "Muted", true);
    SaveData::SetValue("Name", "Donut");
    RestartEngine();
    // Floats are written with seven significant digits, so 3.14159265 becomes 3.141593.
    EXPECT_EQ(Preferences::GetString("Pi"), "3.141593");
    EXPECT_EQ(Preferences::GetString("Audio.Muted"), "True");
    EXPECT_TRUE(SaveData::GetValue("Audio", "Muted", false));
    EXPECT_EQ(SaveData::GetValue("Name", ""), "Donut");
    SaveData::Delete("Audio", "Muted");
    EXPECT_FALSE(Preferences::HasKey("Audio.Muted"));
}

TEST_F(Saving, AMissStoresTheDefaultButABadTextReadsAsZero) {
    EXPECT_EQ(SaveData::GetValue("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("Volume"), "0.5");
    Preferences::SetString("Count", "abc");
    // A text that does not parse gives zero rather than the default 7, and the stored text is left
    // as it was.
    EXPECT_EQ(SaveData::GetValue("Count", 7), 0);
    EXPECT_EQ(Preferences::GetString("Count"), "abc");
}

TEST_F(Saving, ModuleFilesAreWrittenAtOnceAndReadByLaterRuns) {
    SaveData::SetType(SaveType::Json);
    SaveData::SetValue("Shop", "Level", 5);
    // The trailing backslash must be doubled in the file, or it would escape the closing quote.
    SaveData::SetValue("Shop", "Sign", "C:\\");
    SaveData::SetValue("a.b", 1);
    EXPECT_EQ(ReadFile(SaveJson::GetSavePath("Shop")), "{\n\t\"Level\":\"5\",\n\t\"Sign\":\"C:\\\\\"\n}");
    RestartEngine();
    SaveData::SetType(SaveType::Json);
    SaveData::Delete("Shop", "Level");
    EXPECT_EQ(SaveData::GetValue("Shop", "Level", 9), 9);
    EXPECT_EQ(SaveData::GetValue("Shop", "Sign", ""), "C:\\");
    EXPECT_EQ(SaveData::GetValue("a.b", 0), 1);
    EXPECT_THROW(SaveData::SetValue("../Elsewhere", "Key", 1), std::invalid_argument);
}

TEST_F(Saving, AMissedObjectLeavesAnAbsentText) {
    using Stock = std::vector<int>;
    EXPECT_EQ(SaveData::GetObject("Stock", Stock{1}), Stock{1});
    EXPECT_TRUE(Preferences::HasKey("Stock"));
    // The miss returns the default but stores an empty text, unlike GetValue, which stores the
    // default itself.
    EXPECT_EQ(Preferences::GetString("Stock"), "");

    RestartEngine();
    SaveData::SetType(SaveType::Json);
    EXPECT_EQ(SaveData::GetObject("Stock", Stock{1}), Stock{1});
    SaveData::Save();
    RestartEngine();
    SaveData::SetType(SaveType::Json);
    EXPECT_EQ(SaveData::GetValue("Stock", "none"), "none");
    SaveData::SetObject("Stock", Stock{2, 3});
    EXPECT_EQ(SaveData::GetObject<Stock>("Stock"), (Stock{2, 3}));
}

TEST_F(Saving, ADamagedModuleFileIsNeverOverwritten) {
    SaveData::SetType(SaveType::Json);
    // The first text breaks off and cannot be parsed; the second is valid JSON but has an array at
    // its root.
    for (const char* damage : {"{\"Level\":", "[1]"}) {
        WriteFile(SaveJson::GetSavePath("Shop"), damage);
        EXPECT_THROW(SaveData::SetValue("Shop", "Level", 1), JsonException);
        SaveData::Save();
        EXPECT_EQ(ReadFile(SaveJson::GetSavePath("Shop")), damage);
    }
}

TEST_F(Saving, ANumbersOperatorsChangeAndSaveIt) {
    sInt plays("3_PlayCount", 1);
    // Both operators change and save the variable itself: 1 becomes 2, then 7.
    ++plays + 5;
    EXPECT_EQ(Preferences::GetString("3_PlayCount"), "7");
    EXPECT_EQ((plays / 0).Value(), 0);
    plays.SetValue(std::numeric_limits<int>::max());
    // The increment wraps from the largest int to the smallest, whose quotient by -1 does not fit
    // an int; the result stays the smallest.
    EXPECT_EQ((++plays / -1).Value(), std::numeric_limits<int>::min());

    sFloat ratio("Ratio");
    ratio.SetValue(0.123456789f);
    EXPECT_EQ(ratio.Value(), 0.1234568f);
}

TEST_F(Saving, InstancesOfAKeyShareCallbacksButNotCaches) {
    sString first("Version", "A");
    const sString second("Version");
    EXPECT_TRUE(first.Equals("A"));
    EXPECT_TRUE(first == second);
    std::string heard;
    second.OnChangeValue() += [&](std::string value) { heard = value; };
    first.SetValue("B");
    EXPECT_EQ(heard, "B");
    // The callback list belongs to the key, but second keeps the "A" it has already read.
    EXPECT_EQ(second.Value(), "A");
    EXPECT_EQ(sString("Version").Value(), "B");
}

TEST_F(Saving, ADictionarySavesEveryChange) {
    using Stock = sDictionary<Flavour, int>;
    Stock stock = Stock::Load("Stock");
    stock.Add(Flavour::Berry, 2);
    stock.Set(Flavour::Mint, 1);
    // Add refuses a key that is present and keeps its 2; Set is the call that accepts either case.
    EXPECT_THROW(stock.Add(Flavour::Berry, 3), std::invalid_argument);
    EXPECT_EQ(Preferences::GetString("Stock"), R"({"Berry":2,"Mint":1})");
    EXPECT_TRUE(stock.Remove(Flavour::Mint));
    EXPECT_EQ(Stock::Load("Stock").entries, (Stock::Map{{Flavour::Berry, 2}}));
}

}  // namespace
}  // namespace Zanvo
