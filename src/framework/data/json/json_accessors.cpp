#include "framework/core/util/value_text.h"
#include "framework/data/json/json_node.h"

namespace Zanvo {
namespace {

template <class T>
std::optional<T> Exactly(const std::optional<JPlainValue>& value) {
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held ? std::optional(*held) : std::nullopt;
}

template <class Number>
std::optional<Number> Converted(const std::optional<JPlainValue>& value) {
    const auto convert = []<class Held>(const Held& held) -> std::optional<Number> {
        if constexpr (std::same_as<Held, bool> || std::same_as<Held, std::string>) {
            return std::nullopt;
        } else if constexpr (std::floating_point<Held> && std::integral<Number>) {
            return Truncate<Number>(held);
        } else {
            return static_cast<Number>(held);
        }
    };
    return value ? std::visit(convert, *value) : std::nullopt;
}

template <class T>
T Require(const JToken& token, std::optional<T> value, std::string_view operation) {
    if (!value) {
        throw JInvalidTypeException(token, operation);
    }
    return std::move(*value);
}

template <class T>
T ParsedOr(const JToken& token, std::optional<T> value, T def) {
    return (token.IsString() ? ParseValue<T>(token.AsString()) : value).value_or(def);
}

}  // namespace

std::optional<JPlainValue> JToken::GetValue() const {
    return node->value;
}

std::optional<bool> JToken::GetBool() const {
    return Exactly<bool>(node->value);
}

std::optional<int> JToken::GetInt() const {
    return Converted<int>(node->value);
}

std::optional<std::int64_t> JToken::GetLong() const {
    return Converted<std::int64_t>(node->value);
}

std::optional<float> JToken::GetFloat() const {
    return Converted<float>(node->value);
}

std::optional<double> JToken::GetDouble() const {
    return Converted<double>(node->value);
}

std::optional<std::string> JToken::GetString() const {
    return Exactly<std::string>(node->value);
}

std::optional<JCollection> JToken::GetCollection() const {
    return IsObject() || IsArray() ? std::optional(JCollection(*this)) : std::nullopt;
}

std::optional<JArray> JToken::GetArray() const {
    return IsArray() ? std::optional(JArray(*this)) : std::nullopt;
}

std::optional<JObject> JToken::GetObject() const {
    return IsObject() ? std::optional(JObject(*this)) : std::nullopt;
}

JPlainValue JToken::AsValue() const {
    return Require(*this, GetValue(), "AsValue");
}

bool JToken::AsBool() const {
    return Require(*this, GetBool(), "AsBool");
}

int JToken::AsInt() const {
    return Require(*this, GetInt(), "AsInt");
}

std::int64_t JToken::AsLong() const {
    return Require(*this, GetLong(), "AsLong");
}

float JToken::AsFloat() const {
    return Require(*this, GetFloat(), "AsFloat");
}

double JToken::AsDouble() const {
    return Require(*this, GetDouble(), "AsDouble");
}

std::string JToken::AsString() const {
    return Require(*this, GetString(), "AsString");
}

JCollection JToken::AsCollection() const {
    return Require(*this, GetCollection(), "AsCollection");
}

JArray JToken::AsArray() const {
    return Require(*this, GetArray(), "AsArray");
}

JObject JToken::AsObject() const {
    return Require(*this, GetObject(), "AsObject");
}

JPlainValue JToken::OptValue(const JPlainValue& def) const {
    return GetValue().value_or(def);
}

bool JToken::OptBool(bool def) const {
    return ParsedOr(*this, GetBool(), def);
}

int JToken::OptInt(int def) const {
    return ParsedOr(*this, GetInt(), def);
}

std::int64_t JToken::OptLong(std::int64_t def) const {
    return ParsedOr(*this, GetLong(), def);
}

float JToken::OptFloat(float def) const {
    return ParsedOr(*this, GetFloat(), def);
}

double JToken::OptDouble(double def) const {
    return ParsedOr(*this, GetDouble(), def);
}

std::string JToken::OptString(std::string_view def) const {
    return IsValue() ? ToString() : std::string(def);
}

JCollection JToken::OptCollection(const JCollection& def) const {
    return GetCollection().value_or(def);
}

JArray JToken::OptArray(const JArray& def) const {
    return GetArray().value_or(def);
}

JObject JToken::OptObject(const JObject& def) const {
    return GetObject().value_or(def);
}

JCollection JToken::OptCollection() const {
    return OptCollection(JArray());
}

JArray JToken::OptArray() const {
    return OptArray(JArray());
}

JObject JToken::OptObject() const {
    return OptObject(JObject());
}

}  // namespace Zanvo
