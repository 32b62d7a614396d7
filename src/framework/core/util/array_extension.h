#pragma once

#include <any>

#include "engine/core/delegate.h"
#include "framework/core/util/list_extension.h"

namespace Zanvo {

/// Negative when the first comes first, positive when the second does.
template <class T>
using Comparison = Delegate<int(const T&, const T&)>;

/// Helpers that leave a container's length as it is.
namespace ArrayExtension {

void SwitchPos(auto& array, int index1, int index2) {
    std::ranges::swap(array.at(index1), array.at(index2));
}

auto First(const auto& array, auto predicate) {
    return IEnumerableExtenssion::Find(array, predicate);
}

auto Last(const auto& array, auto predicate) {
    return IEnumerableExtenssion::Find(std::views::reverse(array), predicate);
}

/// Gives ALL the matches.
auto Find(const auto& array, auto predicate) {
    return IEnumerableExtenssion::FindAll(array, predicate);
}

bool Contains(const auto& array, const auto& item) {
    return std::find(std::begin(array), std::end(array), item) != std::end(array);
}

/// Throws std::invalid_argument without a comparison.
template <class Array>
void Sort(Array& array, const Comparison<std::ranges::range_value_t<Array>>& comparison) {
    if (!comparison) {
        throw std::invalid_argument("comparison");
    }
    std::ranges::stable_sort(array, [&](const auto& left, const auto& right) { return comparison(left, right) < 0; });
}

}  // namespace ArrayExtension

/// A list of values of any types.
using ArrayList = std::vector<std::any>;

/// Given a type, these convert the element to it: nothing gives the default, another type std::bad_any_cast.
namespace ArrayListExtension {

namespace detail {

template <class T>
T As(const std::any& element) {
    if constexpr (std::is_same_v<T, std::any>) {
        return element;
    } else {
        return element.has_value() ? std::any_cast<T>(element) : T{};
    }
}

}  // namespace detail

template <class T = std::any>
T First(const ArrayList& list) {
    return detail::As<T>(IListExtension::First(list));
}

template <class T = std::any>
T Last(const ArrayList& list) {
    return detail::As<T>(IListExtension::Last(list));
}

template <class T = std::any>
T Random(const ArrayList& list) {
    return detail::As<T>(IListExtension::Random(list));
}

using IListExtension::RandSort;

}  // namespace ArrayListExtension

}  // namespace Zanvo
