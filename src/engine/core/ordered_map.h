/*
 * Keeps key and value pairs in a vector and offers the usual map calls over it. Lookups by key go
 * through `find`, which compares with == from the front, so keys need neither a hash nor an
 * ordering. Insertion through `try_emplace` or the subscript searches first and appends only a key
 * that is not there yet.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added. Searches are linear, and adding or erasing
/// invalidates iterators, as in the vector underneath.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Takes the entries as given, without looking for repeated keys; a search stops at the first
    // match.
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    // Any type comparable with Key will do, so a lookup need not build a Key.
    auto find(const auto& key) {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    auto find(const auto& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const auto& key) const { return find(key) != end(); }

    // Shares the search and the throw with the const overload; the cast is sound because this map
    // is not const.
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        const auto found = find(key);
        if (found == end()) {
            throw std::out_of_range("the map has no such key");
        }
        return found->second;
    }

    // A missing key is added with a Value built from no arguments, so reading through this can
    // grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        // An existing entry stays as it is, and the arguments are left unused and not moved from.
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        entries.emplace_back(key, Value(std::forward<Arguments>(arguments)...));
        return {end() - 1, true};
    }

    iterator erase(const_iterator position) { return entries.erase(position); }
    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        // Later entries move down one place, which keeps their order.
        entries.erase(found);
        return 1;
    }

    // Order counts: the same pairs added in another sequence compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace engine
