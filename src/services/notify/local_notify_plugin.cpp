/*
 * Answers the notification plugin's calls on the desktop from a JSON file. Each call reads the
 * whole schedule, changes it in memory and, if need be, writes the whole of it back, so nothing is
 * held between calls and a later run sees the same entries. Install publishes the functions under
 * the class names that AndroidNotifyBridge looks up while it is being constructed, so it belongs
 * before that.
 */
#include "services/notify/local_notify_plugin.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "services/notify/notify_bridge.h"

namespace fendrake::LocalNotifyPlugin {
namespace {

using Json = nlohmann::ordered_json;
using Zanvo::NativeArguments;
using Zanvo::NativeObject;
using Zanvo::NativeValue;

std::filesystem::path File() {
    return Platform::Current().dataFolder / "notifications.json";
}

void Write(const Schedule& schedule) {
    Json list = Json::array();
    for (const auto& [id, one] : schedule) {
        list.push_back({{"id", id},
                        {"due", one.due.ToString()},
                        {"title", one.title},
                        {"content", one.content},
                        {"ticker", one.ticker}});
    }
    // This runs on pause, ahead of the save, which an exception would prevent.
    try {
        // With `replace`, bytes that are not valid UTF-8 become replacement characters. The
        // default handler would throw a Json exception, which the catch below does not cover.
        WriteFile(File(), list.dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::system_error& error) {
        Log::Warning("Cannot keep the notifications: {}", error.what());
    }
}

// Writes the file only if an entry was erased, so a call that matches nothing leaves it untouched.
NativeValue RemoveIf(const std::function<bool(const Schedule::value_type&)>& matches) {
    if (Schedule schedule = Read(); std::erase_if(schedule, matches) > 0) {
        Write(schedule);
    }
    return {};
}

// Each method's first argument is the activity.

NativeValue ScheduleNotification(const NativeArguments& arguments) {
    // The indices follow the order in which AndroidNotifyBridge passes its arguments: 1 id, 2
    // delay in seconds, 3 title, 4 content, 5 ticker.
    const auto number = [&](std::size_t index) { return std::get<int>(arguments.at(index)); };
    const auto text = [&](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
    Schedule schedule = Read();
    // An id already in the schedule is overwritten. The delay becomes a point in time here: 60 at
    // 10:00 UTC is kept as 10:01, which stays right across restarts.
    schedule[number(1)] = {Clock::UtcNow() + std::chrono::seconds(number(2)), text(3), text(4), text(5)};
    Write(schedule);
    return {};
}

NativeValue CancelNotification(const NativeArguments& arguments) {
    return RemoveIf([id = std::get<int>(arguments.at(1))](const auto& entry) { return entry.first == id; });
}

// An entry that is due by now counts as shown and goes; later ones stay scheduled.
NativeValue ClearAllNotifications(const NativeArguments& /*arguments*/) {
    return RemoveIf([now = Clock::UtcNow()](const auto& entry) { return entry.second.due <= now; });
}

}  // namespace

void Install() {
    // The activity is an empty object, which is enough because the functions here never read
    // argument 0.
    NativeObject::DefineClass(AndroidNotifyBridge::kPlayerClass)->fields["currentActivity"] =
        std::make_shared<NativeObject>();
    NativeObject::DefineClass(AndroidNotifyBridge::kPluginClass)->methods = {
        {"ScheduleNotification", &ScheduleNotification},
        {"CancelNotification", &CancelNotification},
        {"ClearAllNotifications", &ClearAllNotifications},
    };
}

// A file that cannot be read counts as an empty list, and of two entries with one id the later
// wins. An unreadable due time becomes the earliest date, so the next ClearAllNotifications
// removes that entry.
Schedule Read() {
    Schedule schedule;
    try {
        for (const Json& one : Json::parse(ReadFile(File()).value_or("[]"))) {
            const DateTime due = DateTime::Parse(one.at("due").get<std::string>()).value_or(DateTime::Min());
            schedule[one.at("id")] = {due, one.at("title"), one.at("content"), one.at("ticker")};
        }
    } catch (const Json::exception&) {
        // One malformed entry discards the whole schedule, including the entries read before it.
        return {};
    }
    return schedule;
}

}  // namespace fendrake::LocalNotifyPlugin
