#pragma once

#include "app/app.h"
#include "engine/reflect/type.h"

namespace fendrake {

/// A saved value that tells its subscribers when it changes: `diamonds = diamonds + 5;`. Only the value is saved or
/// copied, never the subscribers.
template <class T>
class TriggerValue {
public:
    static void Describe(Type<TriggerValue>& type) {
        constexpr SavedTypeName value = SavedNameOf<T>();
        static_assert(!value.name.empty(), "a saved value needs a saved name");
        type.SavedAs(fmt::format("TriggerValue`1[{}]", value.name), fmt::format("TriggerValue<{}>", value.former));
        type.Saved("Value", &TriggerValue::_value);
    }

    TriggerValue() = default;
    TriggerValue(T value) : _value(std::move(value)) {}
    TriggerValue(const TriggerValue& other) : _value(other._value) {}

    TriggerValue& operator=(const TriggerValue& other) { return *this = other.Value(); }
    TriggerValue& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    T Value() const { return Getter ? Getter(_value) : _value; }
    operator T() const { return Value(); }

    void SetValue(T value) {
        if (_value == value) {
            return;
        }
        if (Setter) {
            value = Setter(value);
        }
        const T old = std::exchange(_value, value);
        OnValueChange(old, value);
        OnUpdate();
    }

    std::string ToString() const {
        if constexpr (std::is_same_v<T, bool>) {
            return Value() ? "True" : "False";
        } else {
            return TextCodec<T>::Format(Value());
        }
    }

    Delegate<T(const T&)> Setter;
    Delegate<T(const T&)> Getter;
    /// With the old value and the new one, which is stored already.
    Multicast<const T&, const T&> OnValueChange;
    Multicast<> OnUpdate;

private:
    T _value{};
};

}  // namespace fendrake
