/*
 * Reads back the lines of JSON that the local analytics clients write and compares them with what
 * was sent. A test sends events through AnalysisManager, ADInterface or the crash hook, then
 * collects the new lines with TakeLines. StartServices changes who receives an event: before it
 * only appEvents writes a line, after it analytics and attribution write one too.
 */
#include "app/app_hooks.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"
#include "services/ads/ad_interface.h"
#include "services/analytics/analysis_manager.h"
#include "services/analytics/capped_line_file.h"
#include "services/analytics/local_analysis_clients.h"
#include "services/services_test.h"

namespace fendrake {
namespace {

using namespace Zanvo;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public ServicesTest {
protected:
    /// The lines written since the last call.
    std::vector<std::string> TakeLines() {
        // Each line ends in a newline, so the split leaves an empty last piece, which end() - 1
        // drops. After two lines there are three pieces and taken becomes 2, where the next call
        // starts.
        const std::string text = ReadFile(LocalAnalysisFile()).value_or("");
        const std::vector<std::string_view> lines = Split(text, '\n');
        return {lines.begin() + std::exchange(taken, std::ssize(lines) - 1), lines.end() - 1};
    }

    std::ptrdiff_t taken = 0;
};

TEST_F(AnalyticsTest, EventsCarryTheCommonPairsFirstAndReachEachServiceOnceItIsReady) {
    // 18:04:09 on the 5th is expected as 02:04:09 on the 6th, eight hours later, so the date moves
    // as well as the hour.
    clock->Set(DateTime(2026, 1, 5, 18, 4, 9));
    const auto line = [](std::string_view service, std::string_view pairs) {
        return fmt::format(R"({{"service":"{}","event":"Level_A","params":{{"UserID":"{}","RegisterTime":"20260106",)"
                           R"("EventTime":"20260106-020409","RegisterVersion":"1.0.0","ABID":"A",{}}}}})",
                           service, AnalysisManager::UserID(), pairs);
    };
    // Names and values alternate, so a last name without a value is dropped.
    AnalysisManager::Instance().Event("Level", {"Count", 3, "left over"});
    EXPECT_THAT(TakeLines(), ElementsAre(line("appEvents", R"("Count":3)")));

    StartServices();
    AnalysisManager::Instance().Event("Level", {"Slider", 0.1f, "Type", MissionType::Daily});
    EXPECT_THAT(TakeLines(), ElementsAre(line("appEvents", R"("Slider":0.1,"Type":"Daily")"),
                                         line("analytics", R"("Slider":"0.1","Type":"Daily")"),
                                         line("attribution", R"("Slider":"0.1","Type":"Daily")")));
}

TEST_F(AnalyticsTest, TheFirstLaunchIsRememberedThroughAnUpdate) {
    AnalysisManager::Instance().Event("GameLaunch");
    const std::string user = AnalysisManager::UserID();
    clock->Advance(std::chrono::days(40));
    Restart();
    Platform::Current().version = "2.0.0";
    EXPECT_EQ(AnalysisManager::UserID(), user);
    EXPECT_EQ(AnalysisManager::RegisterTime(), "20260105");
    EXPECT_EQ(AnalysisManager::RegisterVersion(), "1.0.0");
}

TEST_F(AnalyticsTest, OnlyAWatchedVideoIsAlsoAContentView) {
    StartServices();
    ADInterface::SendEvent(ADInterface::EventType::RewardVideo, ADInterface::EventState::Fail, "Shop");
    EXPECT_THAT(TakeLines().at(0), EndsWith(R"("Type":"Shop","State":"Fail","Skill":"null","Level":0}})"));

    // Success gives four lines: the plain event and a content view for appEvents, then one each
    // for the other two services, which carry the extra pairs in the event itself.
    ADInterface::SendEvent(ADInterface::EventType::RewardVideo, ADInterface::EventState::Success, "Reroll", "Ice", "7");
    const auto extra = HasSubstr(R"("Skill":"Ice","Level":"7","fb_content_type":"")");
    EXPECT_THAT(TakeLines(), ElementsAre(Not(extra), AllOf(HasSubstr("fb_mobile_content_view"), extra), extra, extra));
}

TEST_F(AnalyticsTest, CrashReportsAreWrittenWhateverTheirText) {
    // The newline must be escaped to keep the report on one line, and \xff, which is not valid
    // UTF-8, must not stop it from being written.
    AppHooks::Current().reportCrash(std::runtime_error("two\nlines \xff"));
    EXPECT_THAT(TakeLines(), ElementsAre(AllOf(HasSubstr("crashes"), HasSubstr(R"(two\nlines)"))));
}

TEST_F(AnalyticsTest, TheFileKeepsToItsCapAcrossRunsAndSurvivesAFailingDisk) {
    const std::filesystem::path path = folder.Path() / "lines";
    for (const char* line : {"one", "two", "three", "four", "five", "far too long to fit"}) {
        // A new object for each line means the size so far has to come from the disk. With
        // newlines counted, "one" and "two" take 8 bytes and "three" would make 14, so the file
        // moves to lines.old. "three" and "four" take 11, so "five" moves it again. The last text
        // needs 20 bytes, can never fit in 12, and is dropped without moving anything.
        CappedLineFile(path, 12).Append(line);
    }
    EXPECT_EQ(ReadFile(path), "five\n");
    EXPECT_EQ(ReadFile(folder.Path() / "lines.old"), "three\nfour\n");
    EXPECT_NO_THROW(CappedLineFile(folder.Path() / "missing/lines", 12).Append("lost"));
}

}  // namespace
}  // namespace fendrake
