/*
 * Moves the handlers that an object's class describes onto the event bus and off it, with
 * isRegister keeping a repeated call from adding them twice. GetEvent reads the described actions
 * instead and does not touch the bus.
 */
#include "app/events/evnet_listener.h"

#include "engine/reflect/class_type.h"

namespace fendrake {

void EvnetListener::Register() {
    if (!std::exchange(isRegister, true)) {
        for (const ListenerInfo& handler : ClassOf(listener).listeners) {
            EventManager::Instance().AddListener(handler.key, listener, handler.method, handler.priority);
        }
    }
}

void EvnetListener::DeRegister() {
    if (std::exchange(isRegister, false)) {
        for (const ListenerInfo& handler : ClassOf(listener).listeners) {
            // Clears the listener from the whole dispatcher of that key type, so handlers it added
            // there by hand go too.
            EventManager::Instance().GetDispatcher(handler.key.type).RemoveAllListener(listener);
        }
    }
}

std::vector<EvnetListener::VersionAttribute> EvnetListener::GetEvent() const {
    constexpr std::string_view kPrefix = "Version ";
    std::vector<VersionAttribute> upgrades;
    for (const ActionInfo& action : ClassOf(listener).actions) {
        if (action.name.starts_with(kPrefix)) {
            // An action named "Version 1.2" yields the version "1.2". The order is that of the
            // description, not of the versions.
            upgrades.push_back({action.name.substr(kPrefix.size()), action.method});
        }
    }
    return upgrades;
}

}  // namespace fendrake
