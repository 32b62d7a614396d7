#pragma once

#include "framework/core/util/cast_type.h"
#include "framework/data/json/json_util.h"

namespace Zanvo {

class ISave;

NAMED_ENUM(SaveType, Preferences = 1, Json = 2);

/// Bools, numbers and texts that outlast the run, each kept as a text. Every change is on the disk when its call
/// returns.
namespace SaveData {

/// Has no effect once the store has been used.
void SetType(SaveType type);
ISave& SaveImpl();

void SetText(std::string_view module, std::string_view key, std::string text);
/// Nothing for a key without a value, which is then given `defaultText` (or, without one, an absent text).
std::optional<std::string> GetText(std::string_view module, std::string_view key,
                                   std::optional<std::string> defaultText);

/// What a value is read back as: a text of any kind as a string.
template <class T>
using Stored = std::conditional_t<std::is_arithmetic_v<T>, T, std::string>;

void SetValue(std::string_view module, std::string_view key, const auto& value) {
    SetText(module, key, ValueText(value));
}

void SetValue(std::string_view key, const auto& value) {
    SetValue({}, key, value);
}

/// A key without a value is given the default. A text that does not convert reads as zero, not as the default.
template <class T>
Stored<T> GetValue(std::string_view module, std::string_view key, const T& defaultValue) {
    const std::optional<std::string> text = GetText(module, key, ValueText(defaultValue));
    return text ? ObjectExtension::CastType<Stored<T>>(*text) : Stored<T>(defaultValue);
}

template <class T>
Stored<T> GetValue(std::string_view key, const T& defaultValue) {
    return GetValue({}, key, defaultValue);
}

/// Anything that can be a field, as JSON.
void SetObject(std::string_view key, const auto& value) {
    SetValue(key, JsonUtil::ToJson(value));
}

template <class T>
T GetObject(std::string_view key, T defaultValue = {}) {
    // A miss leaves an absent text, so that a later read of the key as a text still gets its own default.
    const std::string json = GetText({}, key, std::nullopt).value_or("");
    return json.empty() ? defaultValue : JsonUtil::ToObject<T>(json);
}

void Delete(std::string_view module, std::string_view key);
void Delete(std::string_view key);
/// With the default backend this deletes every preference, the game's own save included.
void Clear();
void Save();

}  // namespace SaveData
}  // namespace Zanvo
