/*
 * Records events on disk as JSON lines. The three clients share one CappedLineFile, so its size
 * count and its renaming cover them all, and it lives as long as the last client that holds it.
 * Their logging methods go through Record, each with its own service label. An event that
 * AnalysisInstance passes to all three therefore leaves three lines.
 */
#include "services/analytics/local_analysis_clients.h"

#include <nlohmann/json.hpp>

#include "engine/platform/platform.h"
#include "services/analytics/capped_line_file.h"

namespace Zanvo {
namespace {

using Json = nlohmann::ordered_json;
using SharedFile = std::shared_ptr<CappedLineFile>;

// 1,048,576 bytes. With the ".old" file beside it, the log takes up to about twice that.
constexpr std::uintmax_t kFileCap = 1 << 20;

Json ToJson(const std::string& text) {
    return text;
}

Json ToJson(const AnalysisValue& value) {
    if (std::holds_alternative<float>(value.value)) {
        // By way of its text, or 0.1 would be written with all the digits of a double.
        return ParseValue<double>(value.ToString()).value_or(0);
    }
    // The other kinds keep their JSON type: the integer 5 is written as 5, the text "5" in quotes.
    return std::visit([](const auto& held) { return Json(held); }, value.value);
}

// Takes both AnalysisParams and AnalysisTexts; the overload of ToJson follows from the map's value
// type. A count of 5 is thus a number in an "appEvents" line but a text in an "analytics" line.
template <class Value>
void Record(CappedLineFile& file, std::string_view service, const std::string& name,
            const OrderedMap<std::string, Value>& params) {
    // Each inner list is a pair that starts with a text, which makes the whole an object. The
    // ordered JSON type keeps the keys in this order.
    Json line{{"service", service}, {"event", name}, {"params", Json::object()}};
    for (const auto& [key, value] : params) {
        line["params"][key] = ToJson(value);
    }
    // An indent of -1 keeps the object on one line, as the file format needs. With `replace`,
    // bytes that aren't valid UTF-8 become a replacement character; the default handler would
    // throw.
    file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

class LocalAppEvents : public AppEventsClient {
public:
    explicit LocalAppEvents(SharedFile file) : file(std::move(file)) {}

    void Init(Action onComplete, Delegate<void(bool)> /*onGameShown*/) override {
        // Set before the callback, because LogAppEventsStart asks IsInitialized and would
        // otherwise log a failure.
        initialized = true;
        onComplete();
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return false; }
    void LogAppEvent(const std::string& name, double /*valueToSum*/, const AnalysisParams& params) override {
        Record(*file, "appEvents", name, params);
    }

private:
    SharedFile file;
    bool initialized = false;
};

// Client and app in one object. It must be owned by a shared_ptr, as LocalAnalysisClients
// arranges, or shared_from_this throws. An app handed out keeps the object alive even after the
// client is replaced.
class LocalFirebase : public FirebaseClient, public FirebaseApp, public std::enable_shared_from_this<LocalFirebase> {
public:
    explicit LocalFirebase(SharedFile file) : file(std::move(file)) {}

    std::shared_ptr<FirebaseApp> DefaultApp() override { return shared_from_this(); }
    // Calls back at once, before returning to the caller.
    void CheckDependencies(Delegate<void(int)> onChecked) override { onChecked(kAvailable); }
    void LogEvent(const std::string& name, const AnalysisTexts& params) override {
        Record(*file, "analytics", name, params);
    }
    void ReportCrash(const std::exception& error) override {
        Record(*file, "crashes", "Exception",
               AnalysisTexts{{"Time", Clock::UtcNow().ToString()}, {"Message", error.what()}});
    }

private:
    SharedFile file;
};

class LocalAttribution : public AttributionClient {
public:
    explicit LocalAttribution(SharedFile file) : file(std::move(file)) {}

    // A file needs no credentials, and must not hold them.
    void SetDeveloperKey(const std::string& /*key*/) override {}
    void SetAppID(const std::string& /*id*/) override {}
    void Start(const std::string& /*key*/, const std::string& /*callbackReceiver*/) override {}
    void TrackRichEvent(const std::string& name, const AnalysisTexts& params) override {
        Record(*file, "attribution", name, params);
    }

private:
    SharedFile file;
};

}  // namespace

std::filesystem::path LocalAnalysisFile() {
    return Platform::Current().dataFolder / "analytics.jsonl";
}

AnalysisClients LocalAnalysisClients() {
    // Touches no disk yet: the file is opened at the first Append.
    const auto file = std::make_shared<CappedLineFile>(LocalAnalysisFile(), kFileCap);
    return {std::make_shared<LocalAppEvents>(file), std::make_shared<LocalFirebase>(file),
            std::make_shared<LocalAttribution>(file)};
}

}  // namespace Zanvo
