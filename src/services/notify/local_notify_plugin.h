#pragma once

#include <map>
#include <string>

#include "app/app.h"
#include "engine/core/date_time.h"

/// The desktop's notification plugin. It keeps the schedule in "notifications.json" in the data folder, and delivers
/// nothing: no part of the game runs while it is closed.
namespace fendrake::LocalNotifyPlugin {

struct Notification {
    /// In UTC.
    DateTime due;
    std::string title;
    std::string content;
    std::string ticker;
};

/// By id.
using Schedule = std::map<int, Notification>;

/// Defines the classes that AndroidNotifyBridge calls.
void Install();
/// A missing or damaged file holds none.
Schedule Read();

}  // namespace fendrake::LocalNotifyPlugin
