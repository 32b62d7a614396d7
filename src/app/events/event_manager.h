#pragma once

#include <map>

#include "app/model/singleton.h"
#include "engine/core/strings.h"
#include "engine/reflect/event_key.h"
#include "engine/reflect/method.h"

namespace fendrake {

/// The handlers of the keys of one type: one enumeration, or texts.
class EventDispatcher {
public:
    void AddListener(EventKey key, Object& receiver, Method method, int priority = 0);
    /// The method is one that the receiver's class describes, as an action or a handler. Throws unless exactly one
    /// has that name.
    void AddListener(EventKey key, Object& receiver, std::string_view methodName, int priority = 0);
    void RemoveListenner(EventKey key, const Object& receiver, Method method);
    void RemoveListenner(EventKey key, const Object& receiver, std::string_view methodName);
    void RemoveAllListener(const Object& receiver);

    /// Calls the handlers from the highest priority down, and among equals the newest first, until one returns true.
    /// A handler added meanwhile is not called, nor one removed or destroyed. An exception ends the dispatch.
    void Dispatch(EventKey key, Arguments arguments);

    static Method GetMethodInfo(const Object& obj, std::string_view name);

private:
    struct EventData {
        /// The priority, then the order of registration.
        std::pair<int, std::uint64_t> rank;
        Ref<Object> receiver;
        Method method;
    };

    /// Sorted by rank.
    using EventList = std::vector<EventData>;

    EventList* Find(EventKey key);

    std::map<int, EventList> byValue;
    StringMap<EventList> byText;
    std::uint64_t registrations = 0;
};

/// The event bus. Handlers are usually bound in their class's description, with `Listen`.
class EventManager : public Singleton<EventManager> {
public:
    EventDispatcher& GetDispatcher(std::type_index keyType) { return dispatchers[keyType]; }

    void AddListener(EventKey key, Object& receiver, Method method, int priority = 0) {
        GetDispatcher(key.type).AddListener(key, receiver, method, priority);
    }
    void RemoveListenner(EventKey key, const Object& receiver, Method method) {
        GetDispatcher(key.type).RemoveListenner(key, receiver, method);
    }
    void Dispatch(EventKey key, Arguments arguments) { GetDispatcher(key.type).Dispatch(key, arguments); }

private:
    std::map<std::type_index, EventDispatcher> dispatchers;
};

/// `Dispatch(GameEvent::OnAddElement, element);` The values are passed by reference, so pass a copy of anything that a
/// handler may destroy.
template <class... Values>
void Dispatch(EventKey key, const Values&... values) {
    EventManager::Instance().Dispatch(key, std::array<Argument, sizeof...(Values)>{Argument(values)...});
}

}  // namespace fendrake
