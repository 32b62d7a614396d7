#pragma once

#include "app/app.h"
#include "engine/core/delegate.h"
#include "framework/core/util/string_extension.h"

namespace fendrake::Volleron {

/// An attribute in three layers: its owner's base, what buffs add and what equipment adds. Numbers are summed; for
/// anything else the buff's value, while there is one, replaces the base.
template <class T>
class PropertyValue {
public:
    /// With the old value and the new one. Every write raises them, also one that changes nothing.
    using Change = Multicast<T, T>;

    PropertyValue(T baseValue = {}) : _baseValue(baseValue) {}

    T Value() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return _baseValue + _buffValue + _euqipValue;
        } else {
            return _buffValue ? _buffValue : _baseValue;
        }
    }
    operator T() const { return Value(); }

    T BaseValue() const { return _baseValue; }
    T BuffValue() const { return _buffValue; }
    T EquipValue() const { return _euqipValue; }
    void SetBaseValue(T value) { Write(_baseValue, value, OnBaseValueChange); }
    void SetBuffValue(T value) { Write(_buffValue, value, OnBuffValueChange); }
    void SetEquipValue(T value) { Write(_euqipValue, value, OnEquipValueChange); }
    void SetValue(T value) { SetBaseValue(value); }
    void AddBuffValue(T amount) { SetBuffValue(_buffValue + amount); }

    void Reset(T baseValue) {
        SetBaseValue(baseValue);
        SetBuffValue({});
        SetEquipValue({});
    }

    /// Becomes a new attribute whose base is the total and one more: the other layers and the subscribers stay behind
    /// with the old one.
    PropertyValue& operator++() requires std::is_arithmetic_v<T> {
        *this = PropertyValue(Value() + 1);
        return *this;
    }
    PropertyValue& operator--() requires std::is_arithmetic_v<T> {
        *this = PropertyValue(Value() - 1);
        return *this;
    }
    PropertyValue operator++(int) requires std::is_arithmetic_v<T> {
        PropertyValue old = *this;
        ++*this;
        return old;
    }
    PropertyValue operator--(int) requires std::is_arithmetic_v<T> {
        PropertyValue old = *this;
        --*this;
        return old;
    }

    /// Negative, 0 or positive, as the total is below, at or above `other`.
    int CompareTo(int other) const requires std::same_as<T, int> { return (Value() > other) - (Value() < other); }

    std::string ToString() const requires std::is_arithmetic_v<T> { return Zanvo::ValueText(Value()); }
    /// With a numeric style such as "F2" or "0.0#".
    std::string ToString(std::string_view format) const requires std::floating_point<T> {
        return Zanvo::StringExtension::Format(fmt::format("{{0:{}}}", format), Value());
    }

    bool Equals(const PropertyValue& other) const {
        if constexpr (std::is_floating_point_v<T>) {
            return std::abs(Value() - other.Value()) < 1e-6;
        } else {
            return Value() == other.Value();
        }
    }

    Change OnValueChange;
    Change OnBaseValueChange;
    Change OnBuffValueChange;
    Change OnEquipValueChange;

private:
    void Write(T& layer, T value, const Change& onChange) {
        const T oldTotal = Value();
        const T old = layer;
        layer = value;
        onChange(old, value);
        OnValueChange(oldTotal, Value());
    }

    T _baseValue;
    T _buffValue{};
    T _euqipValue{};
};

using PropertyInt = PropertyValue<int>;
using PropertyCInt = PropertyValue<int>;
using PropertyFloat = PropertyValue<float>;
template <class T>
using PropertyObject = PropertyValue<Ref<T>>;

/// Several values that are written as one.
template <class T>
struct PropertyGroup {
    T Value() const { return Values.empty() ? T{} : Values.front(); }
    void SetValue(const T& value) { std::ranges::fill(Values, value); }
    int Count() const { return static_cast<int>(Values.size()); }
    const T& Get(int index) const { return Values.at(index); }
    const T& Set(int index, T value) {
        T& stored = Values.at(index);
        stored = std::move(value);
        return stored;
    }
    void Foreach(const Delegate<void(const T&)>& action) const { std::ranges::for_each(Values, action); }

    std::vector<T> Values;
};

}  // namespace fendrake::Volleron
