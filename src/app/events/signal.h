#pragma once

#include <map>
#include <typeindex>

#include "app/model/singleton.h"
#include "engine/core/delegate.h"

namespace fendrake {

class SignalBase : public Object {
public:
    virtual void Clear() = 0;
};

/// A lighter way to notify than the bus: derive a class for each kind of news, and reach it with GetSignal.
template <class... Values>
class Signal : public SignalBase {
public:
    using Handler = Delegate<void(Values...)>;

    void AddListener(Handler added) { handlers += std::move(added); }
    void RemoveListener(const Handler& removed) { handlers -= removed; }

    void Clear() override {
        handlers.Clear();
        handler.Clear();
    }

    void Dispatch(Values... values) const {
        handlers(values...);
        handler(values...);
    }

    /// Called after the listeners.
    Multicast<Values...> handler;

private:
    Multicast<Values...> handlers;
};

class SignalManager : public Singleton<SignalManager> {
public:
    template <std::derived_from<SignalBase> T>
    T& GetSignal() {
        std::unique_ptr<SignalBase>& signal = signals[typeid(T)];
        if (!signal) {
            signal = std::make_unique<T>();
        }
        return static_cast<T&>(*signal);
    }

private:
    std::map<std::type_index, std::unique_ptr<SignalBase>> signals;
};

template <class T>
T& GetSignal() {
    return SignalManager::Instance().GetSignal<T>();
}

/// A value that announces its changes; with `notifies` off, only when ValueChange is called.
template <class T, bool notifies = true>
class EventProperty {
public:
    explicit EventProperty(T value = {}) : value(std::move(value)) {}

    const T& Value() const { return value; }
    void SetValue(T changed) {
        if (std::exchange(value, changed) != changed && notifies) {
            ValueChange();
        }
    }
    void ValueChange() const { OnValueChange(value); }

    Multicast<const T&> OnValueChange;

private:
    T value;
};

}  // namespace fendrake
