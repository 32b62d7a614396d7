/*
 * Checks how tables and level ranges are read while the global locale swaps the roles of point and
 * comma. The fixture sets that locale around each test, so parsing that followed it would misread
 * 1.5. The tests go from raw cells through typed rows to ball factors and the ranges of chapters,
 * buffs and features.
 */
#include <locale>

#include "battle/behaviours/buffs/buff_setting.h"
#include "battle/behaviours/features/feature_setting.h"
#include "battle/combatants/weapons/weapon_base.h"
#include "battle/core/settings/chapter_setting.h"
#include "battle/core/tables/ball_data.h"
#include "battle/rules_test.h"
#include "engine/assets/resources.h"

namespace fendrake::Volleron {
namespace {

/// A device whose decimal mark is a comma, as in much of Europe.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so 1234.5 is written 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

class CsvTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The locale owns the facet, so this new needs no delete. The call returns the locale in
        // force until now, which TearDown puts back before the base class cleans up.
        classic = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    }
    void TearDown() override {
        std::locale::global(classic);
        RulesTest::TearDown();
    }

    std::locale classic;
};

TEST_F(CsvTest, NumbersAreReadWithAPointWhateverTheDevicesDecimalMark) {
    const TableData table("Level,Factor\n1,1.5\n2,0.25\n");
    // Row 0 is the header and columns count from 0, so (1, 1) is the 1.5 of the first data row.
    EXPECT_EQ(table.GetValue<float>(1, 1), 1.5f);
    EXPECT_EQ(table.GetValue<float>(2, 1), 0.25f);
    std::set<float> factors;
    // A hundred draws each for 5 and 50. Only 0.8 and 1.05 have to turn up; other factors are
    // allowed.
    for (int draw = 0; draw < 200; ++draw) {
        factors.insert(BallData::GetData(draw % 2 == 0 ? 5 : 50));
    }
    EXPECT_TRUE(factors.contains(0.8f));
    EXPECT_TRUE(factors.contains(1.05f));
}

TEST_F(CsvTest, ATableWithAHeaderAndNoRowsHasNoLevels) {
    for (const char* text : {"", "Power,FiringRate\n", "Power,FiringRate\n,\n"}) {
        const LevelDatas<WeaponData> levels(text);
        EXPECT_EQ(levels.AtLevel(1), nullptr) << text;
        EXPECT_EQ(levels.AtLevel(0), nullptr) << text;
    }
    const LevelDatas<WeaponData> levels("Power,FiringRate\n3,4\n5,6\n");
    // Beyond either end the nearest row is used: 9 gives the last row, -1 the first.
    EXPECT_EQ(levels.AtLevel(9)->Power, 5);
    EXPECT_EQ(levels.AtLevel(-1)->FiringRate, 4);
}

// A cell of a bool column is True or False in any case, with blanks around it; a number may carry a plus.
struct Switch {
    static void Describe(Type<Switch>& type) { type.Field("On", &Switch::On).Field("Count", &Switch::Count); }

    bool On = false;
    int Count = 0;
};

TEST_F(CsvTest, ABoolCellTakesNoSign) {
    // Blanks and capitals are accepted in TRUE, and +3 is 3. But +true is refused: On keeps its
    // default, one error is logged and the rest of the row is still read.
    const LevelDatas<Switch> rows("On,Count\n TRUE ,+3\n+true,-2\nfalse,4\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].On);
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_FALSE(rows[1].On);
    EXPECT_EQ(rows[1].Count, -2);
    EXPECT_EQ(TakeErrors(), "can't override value : On\n");
    EXPECT_FALSE(rows[2].On);
}

TEST_F(CsvTest, TheBallTableIsReadOnceItHasText) {
    WriteAsset("Equipment/CreateBall.csv", "");
    // An empty table gives 0 and is not kept, so text put into the loaded asset later is still
    // read. Once read, the table stays: the change to 0.5 has no effect.
    EXPECT_EQ(BallData::GetData(5), 0);
    const Ref<TextAsset> file = Resources::Load<TextAsset>("Equipment/CreateBall");
    file->text = "Level,10\n1,0.75\n";
    EXPECT_EQ(BallData::GetData(5), 0.75f);
    file->text = "Level,10\n1,0.5\n";
    EXPECT_EQ(BallData::GetData(5), 0.75f);
}

// Levels that no range holds have nothing, unless they lie past the last range, which then goes on.
TEST_F(CsvTest, ALevelBetweenRangesHasNoChapterAndNoPools) {
    BuffSetting early;
    BuffSetting late;
    FeatureSetting features;
    ChapterSetting setting;
    setting.Chapters.resize(2);
    setting.Chapters[0].ChapterID = 1;
    setting.Chapters[0].StartLevelID = 1;
    setting.Chapters[0].EndLevelID = 10;
    setting.Chapters[1].ChapterID = 2;
    setting.Chapters[1].StartLevelID = 21;
    setting.Chapters[1].EndLevelID = 30;
    // Refers into the vector, so Chapters must not be resized from here on.
    ChapterData& chapter = setting.Chapters[0];
    chapter.Buff = {{.StartLevelID = 2, .EndLevelID = 5, .Buff = early},
                    {.StartLevelID = 8, .EndLevelID = 10, .Buff = late}};
    chapter.Features = {{.StartLevelID = 2, .EndLevelID = 5, .Feature = features}};

    const struct {
        int level;
        int chapter;
        const BuffSetting* buff;
        const FeatureSetting* feature;
    } cases[] = {
        {0, 0, nullptr, nullptr},  {1, 1, nullptr, nullptr},  {3, 1, &early, &features}, {6, 1, nullptr, &features},
        {10, 1, &late, &features}, {15, 0, &late, &features}, {30, 2, &late, &features}, {99, 2, &late, &features},
    };
    // The pools are asked of chapter 1 at each level. Level 6 lies between its buff ranges and
    // gets none, but is past its only feature range, 2 to 5, which goes on. Level 15 is in no
    // chapter, yet past both ranges.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.level);
        const ChapterData* found = setting.GetChapterData(one.level);
        EXPECT_EQ(found ? found->ChapterID : 0, one.chapter);
        EXPECT_EQ(chapter.GetBuffSetting(one.level).Get(), one.buff);
        EXPECT_EQ(chapter.GetFeatureSetting(one.level).Get(), one.feature);
    }
}

}  // namespace
}  // namespace fendrake::Volleron
