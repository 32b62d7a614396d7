#include "app/config/ab_test_setting.h"
#include "app/config/language_choice.h"
#include "app/config/reward_tables.h"
#include "app/config/test_setting.h"
#include "engine/localization/localization.h"
#include "support/app_test.h"

namespace fendrake {
namespace {

using testing::HasSubstr;
using ConfigTest = AppTest;

TEST_F(ConfigTest, RowsKeepTheirOrderTranslateTheirKeysAndFollowTheABVersion) {
    WriteAsset("Configs/BoostsCfg_A.csv", "id,hour,name,name_key\r\n7,1.5,\"Tea, \"\"hot\"\"\",\r\n\n2,,x,Game/Title");
    EXPECT_EQ(GetConfig<BoostsCfg>()->Rows()[0].name(), "Tea, \"hot\"");
    EXPECT_EQ(GetRow<BoostsCfg>(2)->name(), "Fendrake");
    EXPECT_EQ(GetConfig<BoostsCfg>()->Find([](const Boosts& row) { return row.hour > 1; })->id, 7);
    EXPECT_FALSE(GetRow<BoostsCfg>(3));
}

TEST_F(ConfigTest, AFaultyTableNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"id,huor\n", "1: the column 'huor' is unknown"},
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
    EXPECT_THAT(SettingPaths("Fx"),
                testing::ElementsAre("Setting/Test/Fx_B", "Setting/Test/Fx", "Setting/Fx_B", "Setting/Fx"));
    EXPECT_TRUE(TestSetting::Ins()->NoDamage && !TestSetting::Ins()->OneHitKill);
    EXPECT_EQ(ABTestSetting::Ins()->GetVersion(ABTestKey::Guide), "A");
    EXPECT_EQ(ABTestSetting::Ins()->GetVersion(ABTestKey::UI), "B");
    ABTestSetting::Ins()->SetVersion("C");
    EXPECT_EQ(ABTestSetting::Ins()->GetVersion(ABTestKey::UI), "B");
}

TEST_F(ConfigTest, AChosenLanguageOutlastsTheRunAndBeatsTheDevices) {
    LanguageChoice::Choose(Localization::kChinese);
    SaveAndReload();
    LanguageChoice::LanguageInit();
    EXPECT_EQ(Localization::Language(), Localization::kChinese);
}

}  // namespace
}  // namespace fendrake
