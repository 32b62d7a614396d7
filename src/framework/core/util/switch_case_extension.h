#pragma once

#include <functional>

#include "framework/framework.h"

/// A switch as an expression: `Switch(size, Order).Case(1, "small").Case(IsHuge, "huge").Default("medium");`.
namespace Zanvo::SwitchCaseExtension {

/// A value under test, and the action that a matching case calls with its own argument.
template <class TCase, class Callback>
class SwithCase {
public:
    SwithCase(TCase value, Callback action) : value(std::move(value)), action(std::move(action)) {}

    /// `option` is a value to equal, or a predicate. After a match with `bBreak`, the rest of the chain does nothing.
    template <class Option>
    SwithCase& Case(const Option& option, const auto& other, bool bBreak = true) {
        if (!ended && Matches(option)) {
            action(other);
            ended = bBreak;
        }
        return *this;
    }

    void Default(const auto& other) {
        if (!ended) {
            action(other);
        }
    }

    TCase value;
    Callback action;

private:
    template <class Option>
    bool Matches(const Option& option) const {
        if constexpr (std::predicate<const Option&, const TCase&>) {
            return std::invoke(option, value);
        } else {
            return value == option;
        }
    }

    bool ended = false;
};

auto Switch(auto value, auto action) {
    return SwithCase(std::move(value), std::move(action));
}

auto Switch(const auto& source, auto selector, auto action) {
    return Switch(std::invoke(selector, source), std::move(action));
}

}  // namespace Zanvo::SwitchCaseExtension
