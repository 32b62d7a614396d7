#pragma once

#include "app/events/event_manager.h"
#include "engine/core/delegate.h"

namespace fendrake {

/// Puts one object's described handlers on the bus, and takes them off again.
class EvnetListener {
public:
    /// A method that brings older saves up to a version. It is described as the action "Version " + that version.
    struct VersionAttribute {
        std::string_view version;
        Method method;
    };

    explicit EvnetListener(Object& listener) : listener(listener) {}
    EvnetListener(const EvnetListener&) = delete;

    /// Does nothing when they are on it already.
    void Register();
    void DeRegister();

    std::vector<VersionAttribute> GetEvent() const;
    static void SpecialRegister(const Action& doAction) { doAction(); }

private:
    Object& listener;
    bool isRegister = false;
};

}  // namespace fendrake
