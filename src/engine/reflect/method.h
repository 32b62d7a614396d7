#pragma once

#include <any>
#include <array>
#include <bit>

#include "engine/reflect/argument.h"

namespace engine {

namespace detail {

/// Holds one parameter for the length of a call, without copying a value that has the right type already.
template <class Parameter>
class Unpacked {
    using Value = std::remove_cvref_t<Parameter>;

public:
    Unpacked(Arguments arguments, std::size_t index) {
        const Argument argument = index < arguments.size() ? arguments[index] : Argument();
        if constexpr (std::is_same_v<Value, Arguments>) {
            value = &converted.emplace(arguments);
        } else if (value = argument.Find<Value>(); value) {
            return;
        } else if constexpr (std::is_base_of_v<Object, Value>) {
            argument.ThrowMismatch(typeid(Value));
        } else {
            value = &converted.emplace(argument.As<Value>());
        }
    }

    Parameter Get() const { return const_cast<Value&>(*value); }

private:
    const Value* value = nullptr;
    [[no_unique_address]] std::optional<std::conditional_t<std::is_base_of_v<Object, Value>, bool, Value>> converted;
};

}  // namespace detail

/// A member function that can be called without knowing its signature. Surplus arguments are dropped and missing ones
/// defaulted; a single parameter of type `Arguments` receives them all.
class Method {
public:
    template <class Owner, class Result, class... Parameters>
    Method(Result (Owner::*method)(Parameters...))
        : pointer(std::bit_cast<Bytes>(method)), thunk(&Call<decltype(method), Owner, Result, Parameters...>) {}

    template <class Owner, class Result, class... Parameters>
    Method(Result (Owner::*method)(Parameters...) const)
        : pointer(std::bit_cast<Bytes>(method)), thunk(&Call<decltype(method), Owner, Result, Parameters...>) {}

    /// The result is empty for a method that returns nothing, or something that cannot be copied.
    std::any Invoke(Object& receiver, Arguments arguments = {}) const { return thunk(pointer, receiver, arguments); }

    bool operator==(const Method&) const = default;

private:
    using Bytes = std::array<unsigned char, sizeof(void (Object::*)())>;

    template <class Pointer, class Owner, class Result, class... Parameters>
    static std::any Call(const Bytes& bytes, Object& receiver, Arguments arguments) {
        const auto call = [&]<std::size_t... index>(std::index_sequence<index...>)->Result {
            return (dynamic_cast<Owner&>(receiver).*
                    std::bit_cast<Pointer>(bytes))(detail::Unpacked<Parameters>(arguments, index).Get()...);
        };
        if constexpr (std::is_copy_constructible_v<std::remove_cvref_t<Result>>) {
            return call(std::index_sequence_for<Parameters...>{});
        } else {
            static_cast<void>(call(std::index_sequence_for<Parameters...>{}));
            return {};
        }
    }

    Bytes pointer;
    std::any (*thunk)(const Bytes&, Object&, Arguments);
};

}  // namespace engine
