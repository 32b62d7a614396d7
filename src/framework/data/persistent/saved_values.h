#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/per_engine.h"
#include "engine/core/strings.h"
#include "framework/data/persistent/save_data.h"

namespace Zanvo {

/// Something that is kept under a key of SaveData.
class SaveParamBase {
public:
    explicit SaveParamBase(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }

private:
    std::string key;
};

/// A variable that is saved. Each instance reads the store once after it is made or written, so it does not see what
/// another instance of its key writes in between.
template <class T>
class SaveParam : public SaveParamBase {
public:
    explicit SaveParam(std::string key, T defaultValue = {})
        : SaveParamBase(std::move(key)), defaultValue(std::move(defaultValue)) {}

    /// Raised by every write to that key, through whichever instance of this type.
    static Multicast<T>& GetCallback(const std::string& key) { return PerEngine<Callbacks>().byKey[key]; }
    Multicast<T>& OnChangeValue() const { return GetCallback(Key()); }

    T Value() const {
        if (!cached) {
            cached = SaveData::GetValue(Key(), defaultValue);
        }
        return *cached;
    }

    void SetValue(T value) {
        SaveData::SetValue(Key(), value);
        cached.reset();
        OnChangeValue()(value);
    }

    operator T() const { return Value(); }
    bool Equals(const T& other) const { return Value() == other; }
    friend bool operator==(const SaveParam& one, const SaveParam& other) { return one.Value() == other.Value(); }
    std::string ToString() const { return ValueText(Value()); }
    std::size_t GetHashCode() const { return std::hash<T>{}(Value()); }

private:
    struct Callbacks {
        StringMap<Multicast<T>> byKey;
    };

    T defaultValue;
    mutable std::optional<T> cached;
};

/// A saved number. Its operators change and save it: after `count + 1`, `count` is one more. Whole numbers wrap
/// round, and give 0 when divided by 0.
template <class T>
class SavedNumber : public SaveParam<T> {
public:
    using SaveParam<T>::SaveParam;

    SavedNumber& operator+(T operand) { return Store(Widened() + operand); }
    SavedNumber& operator-(T operand) { return Store(Widened() - operand); }
    SavedNumber& operator*(T operand) { return Store(Widened() * operand); }
    SavedNumber& operator/(T operand) { return Store(std::integral<T> && operand == 0 ? 0 : Widened() / operand); }
    SavedNumber& operator++() { return *this + T{1}; }
    SavedNumber& operator--() { return *this - T{1}; }

private:
    using Wide = std::conditional_t<std::integral<T>, std::int64_t, T>;

    Wide Widened() const { return this->Value(); }
    SavedNumber& Store(Wide result) {
        this->SetValue(static_cast<T>(result));
        return *this;
    }
};

using sInt = SavedNumber<int>;
using sFloat = SavedNumber<float>;
using sBool = SaveParam<bool>;
using sString = SaveParam<std::string>;

/// A map that saves itself, as one JSON object, after every change.
template <class TKey, class TValue>
class sDictionary : public SaveParamBase {
public:
    using Map = OrderedMap<TKey, TValue>;

    /// Empty, whatever the key holds: see Load.
    explicit sDictionary(std::string key = {}) : SaveParamBase(std::move(key)) {}

    static sDictionary Load(std::string key) {
        sDictionary loaded(std::move(key));
        loaded.entries = SaveData::GetObject<Map>(loaded.Key());
        return loaded;
    }

    /// Throws for a missing key.
    const TValue& operator[](const TKey& key) const { return entries.at(key); }

    void Set(const TKey& key, TValue value) {
        entries[key] = std::move(value);
        Save();
    }

    /// Throws, and saves nothing, for a key that it has already.
    void Add(const TKey& key, TValue value) {
        if (entries.contains(key)) {
            throw std::invalid_argument(fmt::format("{} has that key already", Key()));
        }
        Set(key, std::move(value));
    }
    void Add(const typename Map::value_type& pair) { Add(pair.first, pair.second); }

    bool Remove(const TKey& key) {
        const bool removed = entries.erase(key) > 0;
        Save();
        return removed;
    }

    void Clear() {
        entries.clear();
        Save();
    }

    void Save() const { SaveData::SetObject(Key(), entries); }

    /// Changes made directly are not saved until the next Save.
    Map entries;
};

}  // namespace Zanvo
