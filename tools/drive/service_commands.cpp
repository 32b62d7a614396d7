#include "drive/command.h"
#include "engine/core/files.h"
#include "services/ads/ad_interface.h"
#include "services/ads/local_ad_client.h"
#include "services/analytics/local_analysis_clients.h"

namespace fendrake::drive {
namespace {

void Video(Playthrough& play, Parameters parameters) {
    ADInterface::ShowRewardedVideo(parameters[0], {});
    play.RunFrames();
}

void Adverts(Playthrough& /*play*/, Parameters parameters) {
    // Checked first, since the comparison below would take any misspelt word for "failing".
    if (parameters[0] != "failing" && parameters[0] != "working") {
        Fail("adverts are 'failing' or 'working'");
    }
    dynamic_cast<LocalAdClient&>(*Zanvo::AdMobClient::Current()).inStock = parameters[0] == "working";
}

void Reported(Playthrough& /*play*/, Parameters parameters) {
    const std::string log = ReadFile(Zanvo::LocalAnalysisFile()).value_or("");
    // Searched from the end to get the latest event. The underscore closes the name, so `start`
    // does not match an event that begins with `started_`. A log that cannot be read counts as
    // empty.
    const std::size_t start = log.rfind(fmt::format(R"("event":"{}_)", parameters[0]));
    if (start == std::string::npos) {
        Fail("no event '{}' was reported", parameters[0]);
    }
    std::string last = log.substr(start, log.find('\n', start) - start);
    // Without quotes, `"level":3` and `"level":"3"` both read `level:3`, the form in which the
    // pair is given.
    std::erase(last, '"');
    if (parameters.Has(1) && last.find(parameters[1]) == std::string::npos) {
        Fail("the last such event lacks '{}': {}", parameters[1], last);
    }
}

}  // namespace

std::vector<Command> ServiceCommands() {
    return {
        {"video PLACEMENT", "Ask for a rewarded video", Video},
        {"adverts failing|working", "Make the loads of adverts fail from now on, or work again", Adverts},
        {"reported EVENT [KEY:VALUE]", "Fail unless the last analytics event of that name has that pair", Reported},
    };
}

}  // namespace fendrake::drive
