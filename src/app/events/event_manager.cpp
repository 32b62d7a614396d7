/*
 * Keeps the handlers of each event key in a list sorted by rank, and calls them from the back.
 * AddListener numbers the registrations, so no two entries of a dispatcher share a rank. Dispatch
 * relies on that to keep its place while handlers add and remove others, themselves included.
 */
#include "app/events/event_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/reflect/class_type.h"

namespace fendrake {

namespace {

/// Empty for a handler that its class does not describe.
template <class Entry>
std::string_view MethodName(const Entry& entry) {
    const ClassType* described = entry.receiver ? FindClassOf(*entry.receiver) : nullptr;
    return described ? described->NameOf(entry.method) : std::string_view();
}

}  // namespace

EventDispatcher::EventList* EventDispatcher::Find(EventKey key) {
    // Gives null for a key without a list, so that looking up or dispatching an unheard event adds
    // nothing to the maps.
    const auto listAt = [](auto& lists, auto found) { return found == lists.end() ? nullptr : &found->second; };
    return key.text.empty() ? listAt(byValue, byValue.find(key.value)) : listAt(byText, byText.find(key.text));
}

void EventDispatcher::AddListener(EventKey key, Object& receiver, Method method, int priority) {
    EventList& list = key.text.empty() ? byValue[key.value] : byText[std::string(key.text)];
    // Entries whose receiver is gone are dropped here; until then Dispatch steps over them.
    std::erase_if(list, [](const EventData& entry) { return !entry.receiver; });
    const EventData added{{priority, registrations++}, receiver, method};
    // Nothing checks for duplicates: the same receiver and method added twice are called twice.
    // Adding priorities 0, 5, 0 gives the ranks (0,0), (0,2), (5,1), which Dispatch calls from
    // right to left.
    list.insert(std::ranges::upper_bound(list, added.rank, {}, &EventData::rank), added);
}

void EventDispatcher::AddListener(EventKey key, Object& receiver, std::string_view methodName, int priority) {
    AddListener(key, receiver, GetMethodInfo(receiver, methodName), priority);
}

void EventDispatcher::RemoveListenner(EventKey key, const Object& receiver, std::string_view methodName) {
    RemoveListenner(key, receiver, GetMethodInfo(receiver, methodName));
}

Method EventDispatcher::GetMethodInfo(const Object& obj, std::string_view name) {
    return ClassOf(obj).FindMethod(name);
}

void EventDispatcher::RemoveListenner(EventKey key, const Object& receiver, Method method) {
    if (EventList* list = Find(key)) {
        // Takes out every registration of this pair, whatever its priority.
        std::erase_if(*list,
                      [&](const EventData& entry) { return entry.receiver == &receiver && entry.method == method; });
    }
}

void EventDispatcher::RemoveAllListener(const Object& receiver) {
    const auto removeFrom = [&](auto& lists) {
        for (auto& [key, list] : lists) {
            std::erase_if(list, [&](const EventData& entry) { return entry.receiver == &receiver; });
        }
    };
    removeFrom(byValue);
    removeFrom(byText);
}

void EventDispatcher::Dispatch(EventKey key, Arguments arguments) {
    const EventList* list = Find(key);
    if (!list) {
        return;
    }
    // Handlers added during this dispatch get this number or a higher one, which is how the loop
    // tells them apart.
    const std::uint64_t registeredBefore = registrations;
    // A handler may change the list in any way, so the walk finds its place again by rank after each.
    for (auto next = list->end(); next != list->begin();) {
        // A copy, since the handler may erase the entry or make the list move its storage.
        const EventData entry = *--next;
        if (!entry.receiver || entry.rank.second >= registeredBefore) {
            continue;
        }
        // Taken before the call, as the handler may destroy its receiver; the type information
        // outlives it.
        const std::type_info& receiverType = typeid(*entry.receiver);
        const std::any result = entry.method.Invoke(*entry.receiver, arguments);
        // A handler that returns nothing, or something other than a bool, does not stop the
        // dispatch.
        if (const bool* stops = std::any_cast<bool>(&result); stops && *stops) {
            if (Log::IsEnabled()) {
                Log::Info("事件被中断！！ obj = {}   method ={}", ShortName(receiverType), MethodName(entry));
            }
            return;
        }
        // Finds the entry just called or, if it was removed, the one that followed it. Either way
        // the next step back lands on the nearest lower rank.
        next = std::ranges::lower_bound(*list, entry.rank, {}, &EventData::rank);
    }
}

}  // namespace fendrake
