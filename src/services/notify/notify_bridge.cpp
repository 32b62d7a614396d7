/*
 * Collects notifications in memory and passes them to the plugin as one batch, with the ids 0, 1,
 * 2 and so on. Only the size of the batch goes into the preferences, since the ids follow from it.
 */
#include "services/notify/notify_bridge.h"

#include "engine/platform/preferences.h"

namespace fendrake {
namespace {

constexpr std::string_view kBatchSizeKey = "local_notifications";

}  // namespace

void AndroidNotifyBridge::ClearAllNotifications() {
    pluginClass->Call("ClearAllNotifications", {activity});
}

// A stored size of 3 cancels the ids 0, 1 and 2. Notifications that are still queued are not
// touched.
void AndroidNotifyBridge::CancelAllNotifications() {
    const int count = Preferences::GetInt(kBatchSizeKey);
    for (int id = 0; id < count; ++id) {
        pluginClass->Call("CancelNotification", {activity, id});
    }
}

void AndroidNotifyBridge::RegisterScheduleNotification(int delaySeconds, std::string content, std::string title,
                                                       std::string ticker) {
    // The content arrives before the title, but AndroidNotifyContent holds the title first, hence
    // the changed order.
    scheduleNotifications.push_back({delaySeconds, std::move(title), std::move(content), std::move(ticker)});
}

void AndroidNotifyBridge::SetScheduleNotification() {
    // The last batch still stands, and must stay cancellable.
    if (scheduleNotifications.empty()) {
        return;
    }
    int id = 0;
    for (const AndroidNotifyContent& queued : scheduleNotifications) {
        pluginClass->Call("ScheduleNotification",
                          {activity, id++, queued.delaySeconds, queued.title, queued.content, queued.ticker});
    }
    // After the loop `id` equals the number sent: three notifications used 0 to 2 and leave 3.
    Preferences::SetInt(kBatchSizeKey, id);
    scheduleNotifications.clear();
}

}  // namespace fendrake
