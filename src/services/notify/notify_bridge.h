#pragma once

#include "app/app.h"
#include "services/native/native_object.h"

namespace fendrake {

/// The way to one platform's notifications.
class INotifyBridge {
public:
    virtual ~INotifyBridge() = default;

    virtual void ClearAllNotifications() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void RegisterScheduleNotification(int delaySeconds, std::string content, std::string title,
                                              std::string ticker) = 0;
    virtual void SetScheduleNotification() = 0;
};

struct AndroidNotifyContent {
    int delaySeconds;
    std::string title;
    std::string content;
    std::string ticker;
};

/// Calls the notification plugin by name. Each batch is numbered from 0, and its size is stored so that even a later
/// run can cancel it.
class AndroidNotifyBridge : public INotifyBridge {
public:
    /// Has the static field "currentActivity".
    static constexpr const char* kPlayerClass = "com.Harbeck.Fendrake.Player";
    static constexpr const char* kPluginClass = "com.Harbeck.Fendrake.Notifications";

    void ClearAllNotifications() override;
    void CancelAllNotifications() override;
    void RegisterScheduleNotification(int delaySeconds, std::string content, std::string title,
                                      std::string ticker) override;
    void SetScheduleNotification() override;

private:
    Zanvo::NativeValue activity = Zanvo::NativeObject::FindClass(kPlayerClass)->Field("currentActivity");
    Zanvo::NativeRef pluginClass = Zanvo::NativeObject::FindClass(kPluginClass);
    std::vector<AndroidNotifyContent> scheduleNotifications;
};

}  // namespace fendrake
