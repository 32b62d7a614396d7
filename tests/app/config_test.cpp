/*
 * Feeds small CSV tables and XML settings to the config loader and compares the typed objects that
 * come out. A test writes its asset first and then asks GetConfig, GetRow or a settings singleton
 * for it. Where one test loads the same table repeatedly, SaveAndReload comes between writing and
 * reading, so that the new text is what gets read. One test goes the other way and holds the
 * tables in the source folder against the fields that their row classes describe.
 */
#include "app/config/ab_test_setting.h"
#include "app/config/battle_tables.h"
#include "app/config/csv.h"
#include "app/config/language_choice.h"
#include "app/config/reward_tables.h"
#include "app/config/shop_tables.h"
#include "app/config/test_setting.h"
#include "app/reflection/type_extend.h"
#include "engine/assets/resources.h"
#include "engine/localization/localization.h"
#include "support/app_test.h"

namespace fendrake {
namespace {

using testing::HasSubstr;

struct Sweet : IConfig {
    // The names given here are the column names that a CSV header has to use. The id is not
    // listed, as it comes with IConfig.
    static void Describe(Type<Sweet>& type) {
        type.Extends<IConfig>().Field("name", &Sweet::name).Field("price", &Sweet::price);
    }

    // An unusual default lets a test tell a cell that was left empty from one that was read: row 9
    // of the sweets has no name and keeps this one.
    std::string name = "nameless";
    int price = 0;
};

/// Stands for the game's own subclass of a row, which translates its texts.
struct SweetEx : Sweet {};

// The class name doubles as the file name, so this table is read from Configs/SweetCfg.csv.
class SweetCfg : public Config<Sweet> {};

class ConfigTest : public AppTest {
protected:
    // Registering the subclass is what makes a table of Sweet build its rows as SweetEx.
    void Prepare(TypeRegistry& registry) override { registry.Add<SweetEx>(); }
};

TEST_F(ConfigTest, RowsKeepTheirOrderTranslateTheirKeysAndFollowTheABVersion) {
    // One text holds several hard cases: both kinds of line end, a blank line, a quoted cell with
    // a comma and doubled quotes, and no line end after the last row. Row 7 has an empty name_key
    // and keeps its plain name, while the key of row 2 wins over its name "x".
    WriteAsset("Configs/BoostsCfg_A.csv", "id,hour,name,name_key\r\n7,1.5,\"Tea, \"\"hot\"\"\",\r\n\n2,,x,Game/Title");
    EXPECT_EQ(GetConfig<BoostsCfg>()->Rows()[0].name(), "Tea, \"hot\"");
    EXPECT_EQ(GetRow<BoostsCfg>(2)->name(), "Fendrake");
    EXPECT_EQ(GetConfig<BoostsCfg>()->Find([](const Boosts& row) { return row.hour > 1; })->id, 7);
    EXPECT_FALSE(GetRow<BoostsCfg>(3));
}

TEST_F(ConfigTest, EveryRowBecomesAnInstanceOfTheRowsSubclassWithAllItsValues) {
    WriteAsset("Configs/SweetCfg.csv", "id,name,price\n4,toffee,3\n9,,5\n");
    // The recorder has to exist before GetConfig, because the rows are built, and logged, during
    // that call.
    const LogRecorder log;
    const SweetCfg& table = *GetConfig<SweetCfg>();
    ASSERT_EQ(table.Count(), 2);
    for (const Sweet& row : table.Rows()) {
        EXPECT_TRUE(dynamic_cast<const SweetEx*>(&row)) << row.id;
    }
    EXPECT_EQ(table[4]->name, "toffee");
    EXPECT_EQ(table[9]->name, "nameless");
    EXPECT_EQ(table.Rows()[1].price, 5);
    EXPECT_EQ(std::ranges::count(log.lines, "overrid config --->SweetEx"), 2);
}

TEST_F(ConfigTest, ATableWithoutRowsIsEmptyAndNotAnnounced) {
    // The three cases are a file with no text, a header alone, and a header followed by a blank
    // line, which must not count as a row.
    for (const char* table : {"", "id,name,price\n", "id,name,price\n\n"}) {
        WriteAsset("Configs/SweetCfg.csv", table);
        SaveAndReload();
        const LogRecorder log;
        const SweetCfg& sweets = *GetConfig<SweetCfg>();
        EXPECT_EQ(sweets.Count(), 0) << table;
        EXPECT_FALSE(sweets[1]) << table;
        EXPECT_TRUE(std::ranges::none_of(log.lines, [](const std::string& line) {
            return line.starts_with("Init config --->");
        })) << table;
    }
}

/// The header of the game's own table, "" for every column of its row that it lacks.
template <class Table>
std::string MissingColumns() {
    const Ref<TextAsset> file = LoadVersioned<TextAsset>("Configs/" + ClassOf<Table>().name, ABTestKey::Config);
    if (!file) {
        return ClassOf<Table>().name + " is missing";
    }
    // The first parsed line is taken as the header; at() throws if parsing gives no line.
    const std::vector<std::string> header = ParseCsv(*file).at(0).cells;
    std::string missing;
    // The search runs from the row's fields to the header, so a surplus column in the file is not
    // reported here.
    for (const FieldInfo& column : Table().RowClass().fields) {
        if (std::ranges::count(header, column.name) == 0) {
            missing += fmt::format("{} lacks {}\n", ClassOf<Table>().name, column.name);
        }
    }
    return missing;
}

template <class... Tables>
std::string MissingColumnsOf() {
    // A fold over + needs at least one table; an empty list does not compile.
    return (MissingColumns<Tables>() + ...);
}

TEST_F(ConfigTest, EveryShippedTableHasEveryColumnOfItsRow) {
    using namespace GameConfig;
    const std::string missing =
        MissingColumnsOf<BoostsCfg, LotteryCfg, SigninCfg, MissionCfg, AvatarInfoCfg, AvatarTaskInfoCfg, RankCfg,
                         TalkInfoCfg, LevelInfoCfg, LevelCfg, BallSizeCfg, PropValueCfg, BasicDateCfg, ElemtValueCfg,
                         BoxValueCfg, StoreLevelInfoCfg, TechnologyValueCfg, BuffVauleCfg, GuestVauleCfg, LevelValueCfg,
                         UnlockInfoCfg>();
    // Comparing the collected text with "" makes a failure print all the gaps at once instead of
    // stopping at the first.
    EXPECT_EQ(missing, "");
    const auto tables = std::filesystem::directory_iterator(SourceFolder() / "assets/Configs");
    // 21 is the number of tables listed above. A new CSV file needs both an entry in that list and
    // a higher count.
    EXPECT_EQ(std::ranges::count_if(tables, [](const auto& entry) { return entry.path().extension() == ".csv"; }), 21)
        << "a table that is not listed here";
}

TEST_F(ConfigTest, AFaultyTableNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"id,huor\n1,2\n", "1: the column 'huor' is unknown"},
        {"id,hour\n1,soon\n", "2: 'soon' does not fit the column 'hour'"},
        {"id,hour\n1,2\n\n1,3\n", "4: the id 1 is there twice"},
        {"id,hour\n1,2,3\n", "2: 3 cells stand under 2 columns"},
        {"id,name\n1,\"tea\n", "2: a quotation is not closed"},
    };
    for (const auto& [table, message] : faults) {
        WriteAsset("Configs/BoostsCfg.csv", table);
        SaveAndReload();
        EXPECT_THAT(GetConfig<BoostsCfg>,
                    testing::ThrowsMessage<AssetError>(HasSubstr(std::string("BoostsCfg.csv:") + message)));
    }
}

TEST_F(ConfigTest, TestModeAndTheABVersionChooseASettingsFile) {
    WriteAsset("Setting/TestSetting.xml", R"(<TestSetting TestMode="true" OneHitKill="true" NoDamage="true"/>)");
    WriteAsset("Setting/ABTestSetting.xml", R"(<ABTestSetting Enable="true" TestMode="true" TestVersion="B"/>)");
    // The order is that of the search, from the most specific file to the plain one: the test
    // folder comes before the normal one, and within each the version suffix comes first.
    EXPECT_THAT(SettingPaths("Fx"),
                testing::ElementsAre("Setting/Test/Fx_B", "Setting/Test/Fx", "Setting/Fx_B", "Setting/Fx"));
    // The file sets both flags to true, yet OneHitKill has to read false.
    EXPECT_TRUE(TestSetting::Ins()->NoDamage && !TestSetting::Ins()->OneHitKill);
    EXPECT_EQ(ABTestSetting::Ins()->GetVersion(ABTestKey::Guide), "A");
    EXPECT_EQ(ABTestSetting::Ins()->GetVersion(ABTestKey::UI), "B");
    // The file's TestVersion outranks a version set at run time, so UI stays at B.
    ABTestSetting::Ins()->SetVersion("C");
    EXPECT_EQ(ABTestSetting::Ins()->GetVersion(ABTestKey::UI), "B");
}

TEST_F(ConfigTest, AChosenLanguageOutlastsTheRunAndBeatsTheDevices) {
    LanguageChoice::Choose(Localization::kChinese);
    // The restart stands for a second run of the game: LanguageInit has to find the choice in what
    // was stored.
    SaveAndReload();
    LanguageChoice::LanguageInit();
    EXPECT_EQ(Localization::Language(), Localization::kChinese);
}

}  // namespace
}  // namespace fendrake
