#pragma once

#include "app/app.h"
#include "engine/reflect/event_key.h"
#include "engine/reflect/type.h"

namespace fendrake {

/// An event that a data file names by its enumeration and value: `type="InputEvent" value="QuickBuy"`.
struct EventItem {
    static void Describe(Type<EventItem>& description);

    /// Nothing when there is no such event.
    std::optional<EventKey> Key() const;

    std::string type;
    std::string value;
};

}  // namespace fendrake
