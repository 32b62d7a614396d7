#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/core/common/error.h"
#include "framework/core/maths/rand_util.h"
#include "framework/core/util/enumerable_extension.h"

/// Helpers for vectors and deques. Where there is no element to give, they give a default one.
namespace Zanvo::IListExtension {

template <class List>
using Item = typename List::value_type;

using IEnumerableExtenssion::Find;
using IEnumerableExtenssion::FindAll;

/// -1 when the list has no such item.
template <class List>
int IndexOf(const List& list, const Item<List>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List>
Item<List> AtOrDefault(const List& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Item<List>{};
}

auto First(const auto& list) {
    return AtOrDefault(list, 0);
}

auto Last(const auto& list) {
    return AtOrDefault(list, std::ssize(list) - 1);
}

template <class List>
std::vector<Item<List>> First(const List& list, int count) {
    return {list.begin(), list.begin() + Clamp<std::ptrdiff_t>(count, 0, std::ssize(list))};
}

/// The last element comes first.
template <class List>
std::vector<Item<List>> Last(const List& list, int count) {
    return {list.rbegin(), list.rbegin() + Clamp<std::ptrdiff_t>(count, 0, std::ssize(list))};
}

template <class List>
Item<List> Before(const List& list, const Item<List>& item) {
    return AtOrDefault(list, IndexOf(list, item) - 1);
}

/// After an item that is not in the list comes the first one.
template <class List>
Item<List> After(const List& list, const Item<List>& item) {
    return AtOrDefault(list, IndexOf(list, item) + 1);
}

bool Contains(const auto& list, auto predicate) {
    return std::ranges::any_of(list, predicate);
}

template <class List>
Item<List> TryGetValue(const List& list, const Item<List>& value) {
    return IndexOf(list, value) >= 0 ? value : Item<List>{};
}

/// Whether an element stands for no object: a null pointer or an empty or dead Ref. A number or a letter never does.
template <class T>
bool IsNone(const T& item) {
    if constexpr (std::is_pointer_v<T> || (std::is_class_v<T> && std::is_constructible_v<bool, const T&>)) {
        return !static_cast<bool>(item);
    } else {
        return false;
    }
}

/// In a list of ints, the argument is taken for an index. Asking for no object removes nothing, even where the list
/// holds an empty or dead element; a value that is not there removes nothing either, not even a default element.
template <class List>
Item<List> GetAndRemove(List& list, Item<List> value) requires(!std::is_same_v<Item<List>, int>) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return {};
    }
    if (!IsNone(value)) {
        list.erase(found);
    }
    return value;
}

/// Removes the first element that equals the one at `index`. Only a negative index is an error.
template <class List>
Item<List> GetAndRemove(List& list, int index) {
    if (index >= std::ssize(list)) {
        return {};
    }
    Item<List> item = list.at(index);
    list.erase(std::find(list.begin(), list.begin() + index, item));
    return item;
}

template <class List>
bool AddNotRepeat(List& list, const Item<List>& item) {
    const bool isNew = IndexOf(list, item) < 0;
    if (isNew) {
        list.push_back(item);
    }
    return isNew;
}

template <class List>
List& Distinct(List& list) {
    List distinct;
    for (const auto& item : list) {
        AddNotRepeat(distinct, item);
    }
    list = std::move(distinct);
    return list;
}

template <class List>
Item<List> Random(const List& list) {
    return list.empty() ? Item<List>{} : list[RandUtil::RandInt(0, std::ssize(list))];
}

/// Without repeats, equal elements count as one and the result may be shorter. The list must hold `count` elements.
template <class List>
std::vector<Item<List>> Random(const List& list, int count, bool allowRepeat) {
    if (std::ssize(list) < count) {
        Error::OnError(std::out_of_range("the list holds fewer elements than are to be drawn"));
    }
    std::vector<Item<List>> drawn;
    if (allowRepeat) {
        for (const int index : RandUtil::RandIntList(0, std::ssize(list) - 1, count, true)) {
            drawn.push_back(list[index]);
        }
        return drawn;
    }
    for (const auto& item : list) {
        if (IndexOf(drawn, item) < 0) {
            drawn.insert(drawn.begin() + RandUtil::RandInt(0, std::ssize(drawn) + 1), item);
        }
    }
    return First(drawn, count);
}

auto Random(const auto& list, std::span<const int> weights) {
    return RandUtil::Random(list, weights);
}

auto& RandSort(auto& list) {
    RandUtil::ListToRand(list);
    return list;
}

/// Towards the front. False, changing nothing, unless the item can go the whole way.
template <class List>
bool MoveUp(List& list, const Item<List>& item, int step) {
    const int index = IndexOf(list, item);
    if (step <= 0 || index < step) {
        return false;
    }
    const auto position = list.begin() + index;
    std::rotate(position - step, position, position + 1);
    return true;
}

template <class List>
bool MoveDown(List& list, const Item<List>& item, int step) {
    const int index = IndexOf(list, item);
    if (step <= 0 || index < 0 || index >= std::ssize(list) - step) {
        return false;
    }
    const auto position = list.begin() + index;
    std::rotate(position, position + 1, position + 1 + step);
    return true;
}

/// Throws std::invalid_argument when two elements have the same key.
template <class List, class GetKey>
auto ToDictionary(const List& list, GetKey getKeyFunc) {
    OrderedMap<std::remove_cvref_t<std::invoke_result_t<GetKey&, const Item<List>&>>, Item<List>> dictionary;
    for (const auto& item : list) {
        if (!dictionary.try_emplace(std::invoke(getKeyFunc, item), item).second) {
            throw std::invalid_argument("two elements have the same key");
        }
    }
    return dictionary;
}

namespace detail {

/// How many to drop of the run of equal elements at `first`. A run of default elements is left alone: a default element
/// stands for "none" here, as First and Last give it for an empty list.
std::ptrdiff_t RepeatsToDrop(auto first, auto last, bool persistOne) {
    if (first == last || *first == std::remove_cvref_t<decltype(*first)>{}) {
        return 0;
    }
    const std::ptrdiff_t run = std::find_if_not(first, last, [&](const auto& item) { return item == *first; }) - first;
    return run < 2 ? 0 : run - (persistOne ? 1 : 0);
}

}  // namespace detail

/// If the first element is repeated right after itself, drops that run, or all of it but one. Nothing happens when the
/// first element is the default one (0 for numbers).
auto& RemoveStartRepeat(auto& list, bool persistOne) {
    list.erase(list.begin(), list.begin() + detail::RepeatsToDrop(list.begin(), list.end(), persistOne));
    return list;
}

/// The same at the end.
auto& RemoveEndRepeat(auto& list, bool persistOne) {
    list.erase(list.end() - detail::RepeatsToDrop(list.rbegin(), list.rend(), persistOne), list.end());
    return list;
}

}  // namespace Zanvo::IListExtension

/// Both pass over not-a-number, and give the far end of the finite range for an empty list.
namespace Zanvo::IListFloatExtension {

inline float Max(std::span<const float> list) {
    float highest = std::numeric_limits<float>::lowest();
    for (const float value : list) {
        highest = std::max(highest, value);
    }
    return highest;
}

inline float Min(std::span<const float> list) {
    float lowest = std::numeric_limits<float>::max();
    for (const float value : list) {
        lowest = std::min(lowest, value);
    }
    return lowest;
}

}  // namespace Zanvo::IListFloatExtension
