#include <locale>

#include "battle/combatants/weapons/weapon_base.h"
#include "battle/core/tables/ball_data.h"
#include "battle/rules_test.h"

namespace fendrake::Volleron {
namespace {

/// A device whose decimal mark is a comma, as in much of Europe.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class CsvTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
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
    EXPECT_EQ(table.GetValue<float>(1, 1), 1.5f);
    EXPECT_EQ(table.GetValue<float>(2, 1), 0.25f);
    std::set<float> factors;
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
    EXPECT_EQ(levels.AtLevel(9)->Power, 5);
    EXPECT_EQ(levels.AtLevel(-1)->FiringRate, 4);
}

}  // namespace
}  // namespace fendrake::Volleron
