#include "host/battle/battle_windows_test.h"

namespace fendrake {
namespace {

// The panel also reports the offer itself, with the prop that it is for.
TEST_F(BattleWindows, TheDevelopmentVideoButtonReportsItsOwnOffer) {
    Windows().ShowView(WindowType::Prop);
    RunSeconds(kSettleSeconds);
    TapOn(*Part(WindowType::Prop, "Items").Child(0));
    RunSeconds(kSettleSeconds);
    ASSERT_TRUE(Part(WindowType::Prop, "Panel/SpeedUp").IsActive());

    const std::string log = ReadFile(Zanvo::LocalAnalysisFile()).value_or("");
    const auto ownReport = [](std::string_view line) {
        return line.find(R"("Type":"DevelopUp")") != std::string_view::npos &&
               line.find(R"("Skill":"null")") != std::string_view::npos && line.find("Ready") != std::string_view::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(Split(log, '\n'), ownReport));
}

}  // namespace
}  // namespace fendrake
