/*
 * Turns the two strings of a data entry into a key for the event bus, by trying a fixed list of
 * enumerations in turn.
 */
#include "app/events/event_item.h"

#include "app/events/events.h"
#include "app/events/task_event.h"
#include "engine/core/type_name.h"

namespace fendrake {
namespace {

template <class Enum, class... Others>
std::optional<EventKey> FindAmong(const EventItem& item) {
    // A matching type settles the search, as value is looked up in that enumeration alone.
    // "InputEvent" fails six comparisons and matches the seventh.
    if (item.type == ShortName(typeid(Enum))) {
        return EnumFromName<Enum>(item.value);
    }
    // Decided at compile time, because FindAmong cannot be instantiated without an Enum.
    if constexpr (sizeof...(Others) > 0) {
        return FindAmong<Others...>(item);
    } else {
        return std::nullopt;
    }
}

}  // namespace

void EventItem::Describe(Type<EventItem>& description) {
    description.Field("type", &EventItem::type).Field("value", &EventItem::value);
}

std::optional<EventKey> EventItem::Key() const {
    return FindAmong<ApplicationEvent, AvatarEvent, BuffEvent, GameEvent, GameStateEvent, GuideEvent, InputEvent,
                     RewardEvent, ShareEvent, ShopEvent, SigninEvent, TaskEvent, TechnologyEvent, UIEvent, UnlockEvent,
                     ViewEvent>(*this);
}

}  // namespace fendrake
