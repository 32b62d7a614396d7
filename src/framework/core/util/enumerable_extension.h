/*
 * Wraps the standard range algorithms in short helpers that take a range and a callback. The
 * searches and list makers return copies and new vectors, while the walks run their action on the
 * source's own elements.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "framework/framework.h"

/// Helpers for anything that can be walked once. Where there is no element to give, they give a default one.
namespace Zanvo::IEnumerableExtenssion {

bool IsEmpty(auto&& source) {
    // Needs no size(), but begin() on a stream view already reads an element, so asking before the
    // walk can lose one.
    return std::ranges::begin(source) == std::ranges::end(source);
}

bool Any(auto&& source) {
    return !IsEmpty(source);
}

bool IsNotEmpty(auto&& source) {
    return Any(source);
}

template <std::ranges::range Source>
std::ranges::range_value_t<Source> Find(Source&& source, auto predicate) {
    const auto found = std::ranges::find_if(source, predicate);
    // A default result does not prove that nothing matched: looking for 0 among ints gives 0
    // either way.
    return found != std::ranges::end(source) ? *found : std::ranges::range_value_t<Source>{};
}

/// Gives the matching element, as Find does, and not a flag.
auto Has(auto&& source, auto predicate) {
    return Find(source, predicate);
}

template <std::ranges::range Source>
auto FindAll(Source&& source, auto predicate) {
    std::vector<std::ranges::range_value_t<Source>> matches;
    std::ranges::copy_if(source, std::back_inserter(matches), predicate);
    return matches;
}

void ForEach(auto&& source, auto action) {
    std::ranges::for_each(source, action);
}

void ForEach(auto&& source, auto selector, auto action) {
    for (auto&& element : source) {
        // std::invoke also accepts pointers to members as selector and action.
        if (std::invoke(selector, element)) {
            std::invoke(action, element);
        }
    }
}

template <std::ranges::range Source, class Getter = std::identity>
auto ToList(Source&& source, Getter getter = {}) {
    // References are stripped from the getter's result, so one returning const std::string& fills
    // a vector of strings.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Getter&, std::ranges::range_reference_t<Source>>>> list;
    std::ranges::transform(source, std::back_inserter(list), getter);
    return list;
}

template <class Getter = std::identity>
auto ToArray(auto&& source, Getter getter = {}) {
    return ToList(source, getter);
}

}  // namespace Zanvo::IEnumerableExtenssion
