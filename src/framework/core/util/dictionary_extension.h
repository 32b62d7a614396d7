/*
 * Gives maps lookups with a fallback, several kinds of insertion, and walks with callbacks. The
 * insertions differ in how they treat a key that is already there: GetOrAdd and TryAdd keep the
 * old value, Add throws, AddOrReplace overwrites, and AddRange does as its flag says. The walks
 * and searches call back through detail::Call, which settles the callback's form at compile time.
 */
#pragma once

#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/ordered_map.h"
#include "framework/core/maths/rand_util.h"

namespace Zanvo {

/// Helpers for OrderedMap and the standard maps. Callbacks take a key and its value, or the two as one entry.
namespace IDictionaryExtension {

template <class Map>
using Key = typename Map::key_type;
template <class Map>
using Value = typename Map::mapped_type;
template <class Map>
using Pair = std::pair<Key<Map>, Value<Map>>;

// Returns a copy, so changing the result leaves the map as it was.
template <class Map>
Value<Map> GetValue(const Map& dic, const Key<Map>& key, Value<Map> defaultValue = {}) {
    const auto found = dic.find(key);
    return found != dic.end() ? found->second : std::move(defaultValue);
}

// The reference leads into the map, so writing through it changes the stored value.
template <class Map>
Value<Map>& GetOrAdd(Map& dic, const Key<Map>& key, Value<Map> defaultValue = {}) {
    return dic.try_emplace(key, std::move(defaultValue)).first->second;
}

template <class Map>
bool TryAdd(Map& dic, const Key<Map>& key, Value<Map> value) {
    return dic.try_emplace(key, std::move(value)).second;
}

template <class Map>
bool TryAdd(Map& dic, Pair<Map> pair) {
    return TryAdd(dic, pair.first, std::move(pair.second));
}

/// Throws std::invalid_argument when the key is there already.
template <class Map>
void Add(Map& dic, Pair<Map> pair) {
    if (!TryAdd(dic, std::move(pair))) {
        throw std::invalid_argument("the dictionary has that key already");
    }
}

template <class Map>
void AddOrReplace(Map& dic, const Key<Map>& key, Value<Map> value) {
    // Indexing first makes a default value for a new key, so the value type must have one.
    dic[key] = std::move(value);
}

template <class Map>
Map& AddRange(Map& dic, const auto& values, bool replaceExisted) {
    for (const auto& [key, value] : values) {
        // If `values` repeats a key, the last one wins when replacing and the first one otherwise.
        if (replaceExisted || !dic.contains(key)) {
            dic[key] = value;
        }
    }
    return dic;
}

template <class Map>
Value<Map> Random(const Map& dic) {
    // Relies on RandInt leaving out its upper bound; otherwise the step could land on end().
    return dic.empty() ? Value<Map>{} : std::next(dic.begin(), RandUtil::RandInt(0, std::ssize(dic)))->second;
}

namespace detail {

template <class Callback, class Entry>
decltype(auto) Call(Callback& callback, Entry& entry) {
    // The form with two arguments is tried first, so a callback that accepts both forms gets key
    // and value.
    if constexpr (requires { callback(entry.first, entry.second); }) {
        return callback(entry.first, entry.second);
    } else {
        return callback(entry);
    }
}

}  // namespace detail

void ForEach(auto& dic, auto action) {
    // Entries are passed by reference, so an action can change values in place. It must not erase
    // the entry it is given, since the loop still has to step on from there.
    for (auto& entry : dic) {
        detail::Call(action, entry);
    }
}

void ForEach(auto& dic, auto selector, auto action) {
    for (auto& entry : dic) {
        if (detail::Call(selector, entry)) {
            detail::Call(action, entry);
        }
    }
}

template <class Map>
std::optional<Pair<Map>> Find(const Map& dic, auto selector) {
    for (const auto& entry : dic) {
        if (detail::Call(selector, entry)) {
            return entry;
        }
    }
    return std::nullopt;
}

template <class Map>
Map FindAll(const Map& dic, auto selector) {
    Map matches;
    ForEach(dic, selector, [&](const auto& key, const auto& value) { matches.try_emplace(key, value); });
    return matches;
}

}  // namespace IDictionaryExtension

/// A map with two keys: `table[row][column]`. Indexing makes what is missing.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public OrderedMap<T1, OrderedMap<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        // Looks the row up with find, because indexing would create an empty row just by asking.
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace Zanvo
