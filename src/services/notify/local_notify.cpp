/*
 * Routes static notification calls to the bridge of a single component. The first one created
 * registers itself and stays across scenes; while there is none, the calls do nothing. Start
 * clears and cancels notifications before new ones are registered through it.
 */
#include "services/notify/local_notify.h"

#include "engine/core/per_engine.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

Ref<LocalNotify> LocalNotify::Instance() {
    return PerEngine<Ref<LocalNotify>>();
}

void LocalNotify::OnCreate() {
    Owner().KeepAcrossScenes();
    // A further copy, for instance from a scene loaded again, removes itself here without a
    // bridge, and the first stays registered.
    if (Instance()) {
        SetEnabled(false);
        Destroy(Ref<Component>(this));
        return;
    }
    // Made before the instance is registered, because the static methods test only Instance() and
    // then use its bridge.
    pluginBridge = std::make_unique<AndroidNotifyBridge>();
    PerEngine<Ref<LocalNotify>>() = this;
}

void LocalNotify::Start() {
    ClearAllNotifications();
    CancelAllNotifications();
}

void LocalNotify::RegisterScheduleNotification(int delaySeconds, std::string content, std::string title,
                                               std::string ticker) {
    if (Instance()) {
        Instance()->pluginBridge->RegisterScheduleNotification(delaySeconds, std::move(content), std::move(title),
                                                               std::move(ticker));
    }
}

void LocalNotify::SetScheduleNotification() {
    if (Instance()) {
        Instance()->pluginBridge->SetScheduleNotification();
        // Comes after the bridge's call, so that preferences changed during it are flushed as
        // well.
        Preferences::Flush();
    }
}

void LocalNotify::ClearAllNotifications() {
    if (Instance()) {
        Instance()->pluginBridge->ClearAllNotifications();
    }
}

void LocalNotify::CancelAllNotifications() {
    if (Instance()) {
        Instance()->pluginBridge->CancelAllNotifications();
    }
}

}  // namespace fendrake
