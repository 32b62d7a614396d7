#pragma once

#include "engine/scene/component.h"
#include "services/notify/notify_bridge.h"

namespace fendrake {

/// Reminds the player of the game while it is away. Until this component exists, everything here does nothing.
class LocalNotify : public Component {
public:
    static Ref<LocalNotify> Instance();

    /// Queues one notification for the next batch.
    static void RegisterScheduleNotification(int delaySeconds, std::string content, std::string title,
                                             std::string ticker);
    /// Hands the queue to the device.
    static void SetScheduleNotification();
    /// Takes away those that are being shown.
    static void ClearAllNotifications();
    /// Calls off the last batch.
    static void CancelAllNotifications();

private:
    void OnCreate() override;
    void Start() override;
    void OnPlatformQuit() override { SetScheduleNotification(); }

    std::unique_ptr<INotifyBridge> pluginBridge;
};

}  // namespace fendrake
