#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class Signature>
class Delegate;

/// A callback that can be compared and tied to its receiver's life.
///
///     Action method{this, &Door::Open};      // equal to any other {this, &Door::Open}; idle once the door is gone
///     Action tied{this, [this] { Open(); }};  // equal to its own copies; idle once the door is gone
///     Action loose = [] { Beep(); };
///
/// Calling an empty or idle delegate does nothing and gives the default result. Copying never allocates, nor does
/// wrapping a method or a lambda with a few plain captures.
template <class Result, class... Arguments>
class Delegate<Result(Arguments...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
    Delegate(Function function) requires(!std::is_same_v<Function, Delegate> &&
                                         std::is_invocable_r_v<Result, Function&, Arguments...>) {
        Store(std::move(function));
    }

    /// `function` is a method of the receiver, or anything else callable.
    template <class Receiver, class Function>
    Delegate(Receiver* receiver, Function function) : life(receiver->GetHandle()), tied(true) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Store(Bind(receiver, function));
        } else {
            Store(std::move(function));
        }
    }

    template <class Receiver, class Function>
    Delegate(const Ref<Receiver>& receiver, Function function) : Delegate(&*receiver, std::move(function)) {}

    /// False when empty, or when the receiver is gone.
    explicit operator bool() const { return invoke && (!tied || life.IsAlive()); }

    Result operator()(Arguments... arguments) const {
        if (!*this) {
            return Result();
        }
        // The callback may well overwrite or destroy the delegate that it is called through.
        const Delegate copy = *this;
        return copy.invoke(copy, std::forward<Arguments>(arguments)...);
    }

    bool IsTiedTo(const Object& receiver) const { return tied && life == receiver.GetHandle(); }
    bool operator==(const Delegate&) const = default;

private:
    /// Typed by the method's own class, so that the delegate is the same through whichever subclass it is made.
    template <class Owner, class Method>
    struct BoundMethod {
        Owner* receiver;
        Method Owner::*method;

        decltype(auto) operator()(Arguments... arguments) const {
            return (receiver->*method)(std::forward<Arguments>(arguments)...);
        }
    };

    template <class Receiver, class Owner, class Method>
    static BoundMethod<Owner, Method> Bind(Receiver* receiver, Method Owner::*method) {
        return {const_cast<std::remove_const_t<Receiver>*>(receiver), method};
    }

    template <class Function>
    void Store(Function function) {
        if constexpr (sizeof(Function) <= sizeof(small) && alignof(Function) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Function> && std::is_invocable_v<const Function&, Arguments...>) {
            if constexpr (!std::is_empty_v<Function>) {
                std::memcpy(small.data(), &function, sizeof function);
            }
            invoke = [](const Delegate& self, Arguments... arguments) {
                const auto& stored = *reinterpret_cast<const Function*>(self.small.data());
                return static_cast<Result>(stored(std::forward<Arguments>(arguments)...));
            };
        } else {
            large = std::make_shared<Function>(std::move(function));
            invoke = [](const Delegate& self, Arguments... arguments) {
                auto& stored = *static_cast<Function*>(self.large.get());
                return static_cast<Result>(stored(std::forward<Arguments>(arguments)...));
            };
        }
    }

    Result (*invoke)(const Delegate&, Arguments...) = nullptr;
    alignas(void*) std::array<unsigned char, 32> small{};
    std::shared_ptr<void> large;
    Handle life;
    bool tied = false;
};

using Action = Delegate<void()>;

/// A list of callbacks, raised in the order they were added: `onOpen += {this, &Door::Creak};`.
///
/// Anything may happen while it is being raised. A callback added then waits for the next time, one removed is not
/// called, and destroying the list ends the round. An exception ends the round too, and reaches the caller.
template <class... Arguments>
class Multicast {
public:
    using Callback = Delegate<void(Arguments...)>;

    Multicast() = default;
    Multicast(const Multicast& other) : callbacks(other.callbacks) {}
    Multicast& operator=(const Multicast& other) {
        if (this != &other) {
            Clear();
            callbacks.insert(callbacks.end(), other.callbacks.begin(), other.callbacks.end());
        }
        return *this;
    }
    ~Multicast() {
        for (Round* round = innermost; round; round = round->outer) {
            round->list = nullptr;
        }
    }

    void operator+=(Callback callback) {
        Sweep();
        callbacks.push_back(std::move(callback));
    }

    /// Removes the last callback that equals this one, if there is any.
    void operator-=(const Callback& callback) {
        for (auto entry = callbacks.rbegin(); entry != callbacks.rend(); ++entry) {
            if (*entry == callback) {
                *entry = {};
                return;
            }
        }
    }

    /// Adds the callback unless the list has it already.
    void AddOnce(Callback callback) {
        if (!Contains(callback)) {
            *this += std::move(callback);
        }
    }

    void RemoveAll(const Object& receiver) {
        for (Callback& callback : callbacks) {
            if (callback.IsTiedTo(receiver)) {
                callback = {};
            }
        }
    }

    void Clear() {
        std::fill(callbacks.begin(), callbacks.end(), Callback{});
        Sweep();
    }

    bool Contains(const Callback& callback) const {
        return std::find(callbacks.begin(), callbacks.end(), callback) != callbacks.end();
    }
    bool IsEmpty() const { return std::none_of(callbacks.begin(), callbacks.end(), &IsLive); }

    void operator()(Arguments... arguments) const {
        Round round(this);
        const std::size_t count = callbacks.size();
        for (std::size_t index = 0; index < count && round.list; ++index) {
            callbacks[index](arguments...);
        }
    }

private:
    /// One raising of the list. While any is under way, entries are blanked instead of erased.
    struct Round {
        explicit Round(const Multicast* list) : list(list), outer(list->innermost) { list->innermost = this; }
        ~Round() {
            if (list) {
                list->innermost = outer;
            }
        }

        const Multicast* list;
        Round* outer;
    };

    static bool IsLive(const Callback& callback) { return static_cast<bool>(callback); }

    void Sweep() {
        if (!innermost) {
            std::erase_if(callbacks, std::not_fn(&IsLive));
        }
    }

    std::vector<Callback> callbacks;
    mutable Round* innermost = nullptr;
};

}  // namespace engine
