#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/named_enum.h"
#include "framework/framework.h"

// The JSON document tree. Tokens are handles: a copy is the same node, and JObject, JArray and the others only add
// ways to make or change one.
namespace Zanvo {

NAMED_ENUM(JType, None, Null, Bool, Number, String, Object, Array);

class JArray;
class JCollection;
class JObject;
class JsonWriter;
class JToken;

/// Bad JSON text, and the base of the tree's other errors.
class JsonException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class JInvalidTypeException : public JsonException {
public:
    using JsonException::JsonException;
    JInvalidTypeException(const JToken& token, std::string_view operation);
    JInvalidTypeException(const std::type_info& value, const std::type_info& target);
};

class JIndexOutOfRangeException : public JsonException {
public:
    using JsonException::JsonException;
    JIndexOutOfRangeException(const JToken& array, int index);
};

using JPlainValue = std::variant<bool, int, std::int64_t, float, double, std::string>;

/// One node. On a node of another kind `As...` throws JInvalidTypeException, `Get...` gives nothing and `Opt...` gives
/// the default. Numbers convert to each other; only `Opt...` converts between a text and a number or bool.
class JToken {
public:
    /// A JSON null.
    JToken(std::nullptr_t = nullptr);
    JToken(bool value);
    JToken(int value);
    JToken(std::int64_t value);
    JToken(float value);
    JToken(double value);
    JToken(std::string value);
    JToken(std::string_view value) : JToken(std::string(value)) {}
    JToken(const char* value) : JToken(value ? JToken(std::string(value)) : JToken()) {}
    template <class T>
    JToken(const std::optional<T>& value) : JToken(value ? JToken(*value) : JToken()) {}

    JToken(const JToken&) = default;
    /// Refuses `object["name"] = value`, which would only change a handle: use Set.
    JToken& operator=(const JToken&) & = default;

    /// Reads the object or array at the start of the text; comments and single quotes are allowed. Nothing for a blank
    /// text, JsonException for a bad one. A real number is kept in single precision when it fits.
    static std::optional<JToken> Parse(std::string_view json);
    static std::optional<JToken> OptParse(std::string_view json, std::optional<JToken> def);
    /// From a plain value, a node, or a sequence of such.
    template <class T>
    static JToken Create(const T& value);

    /// The member name that this node was last stored or looked up under.
    const std::string& Name() const;
    void SetName(std::string_view name);
    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }
    bool IsValid() const { return !IsNone() && !IsNull(); }
    bool IsValue() const { return IsBool() || IsNumber() || IsString(); }

    /// An object takes a position for a name, and an array a numeric name for a position. A member that is missing
    /// reads as a JNone; a position that is missing throws JIndexOutOfRangeException.
    JToken operator[](int position) const;
    JToken operator[](std::string_view name) const;
    void Set(int position, JToken token);
    void Set(std::string_view name, JToken token);
    /// Follows names joined by dots: "items.0.price".
    JToken Get(std::string_view path) const;
    int Count() const;

    JPlainValue AsValue() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JCollection AsCollection() const;
    JArray AsArray() const;
    JObject AsObject() const;

    std::optional<JPlainValue> GetValue() const;
    std::optional<bool> GetBool() const;
    std::optional<int> GetInt() const;
    std::optional<std::int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<std::string> GetString() const;
    std::optional<JCollection> GetCollection() const;
    std::optional<JArray> GetArray() const;
    std::optional<JObject> GetObject() const;

    JPlainValue OptValue(const JPlainValue& def) const;
    bool OptBool(bool def = false) const;
    int OptInt(int def = 0) const;
    std::int64_t OptLong(std::int64_t def = 0) const;
    float OptFloat(float def = 0) const;
    double OptDouble(double def = 0) const;
    std::string OptString(std::string_view def = {}) const;
    JCollection OptCollection(const JCollection& def) const;
    JArray OptArray(const JArray& def) const;
    JObject OptObject(const JObject& def) const;
    /// These default to a new, empty collection.
    JCollection OptCollection() const;
    JArray OptArray() const;
    JObject OptObject() const;

    explicit operator bool() const { return AsBool(); }
    explicit operator int() const { return AsInt(); }
    explicit operator std::int64_t() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator std::string() const { return AsString(); }

    void Write(JsonWriter& writer) const;
    /// Compact JSON for a collection; for a value, its bare text ("True", a string without quotes).
    std::string ToString() const;
    /// Indented JSON.
    std::string ToFormatString() const;

    /// Values are equal when their types are too: 1 is not 1.0. A collection equals only itself.
    bool operator==(const JToken& other) const;
    std::size_t GetHashCode() const;

protected:
    struct Node;

    /// A null, a none or an empty collection.
    explicit JToken(JType type);

    std::shared_ptr<Node> node;
};

/// A bool, a number or a text.
class JValue : public JToken {
public:
    template <std::convertible_to<JPlainValue> T>
    JValue(T value) : JToken(std::move(value)) {}

    JPlainValue Value() const { return AsValue(); }
};

template <class T>
class JValueOf : public JValue {
public:
    explicit JValueOf(T value) : JValue(std::move(value)) {}
};

using JBool = JValueOf<bool>;
using JInt = JValueOf<int>;
using JLong = JValueOf<std::int64_t>;
using JFloat = JValueOf<float>;
using JDouble = JValueOf<double>;
using JString = JValueOf<std::string>;

class JNull : public JToken {};

/// What a lookup gives when it finds nothing.
class JNone : public JToken {
public:
    explicit JNone(std::string_view name = {}) : JToken(JType::None) { SetName(name); }
};

/// An object or an array. Walking it gives the child nodes in order.
class JCollection : public JToken {
public:
    std::vector<JToken>::const_iterator begin() const;
    std::vector<JToken>::const_iterator end() const;

protected:
    friend class JToken;

    explicit JCollection(const JToken& collection) : JToken(collection) {}
    explicit JCollection(JType type) : JToken(type) {}
};

/// Named members, in the order they were first set.
class JObject : public JCollection {
public:
    JObject() : JCollection(JType::Object) {}

    /// Nothing, or the fallback, when the text holds anything but an object.
    static std::optional<JObject> Parse(std::string_view json);
    static JObject OptParse(std::string_view json, const JObject& def = {});

    /// Replaces a member of that name.
    void Add(std::string_view name, JToken token) { Set(name, token); }
    bool Remove(std::string_view name);
    std::vector<std::string> Keys() const;

private:
    friend class JToken;

    explicit JObject(const JToken& object) : JCollection(object) {}
};

class JArray : public JCollection {
public:
    JArray() : JCollection(JType::Array) {}
    template <std::ranges::range Sequence>
    explicit JArray(const Sequence& sequence) : JArray() {
        AddRange(sequence);
    }

    /// Nothing, or the fallback, when the text holds anything but an array.
    static std::optional<JArray> Parse(std::string_view json);
    static JArray OptParse(std::string_view json, const JArray& def = {});

    std::optional<JToken> First() const;
    std::optional<JToken> Last() const;
    /// -1 when there is no equal element.
    int IndexOf(const JToken& token) const;
    bool Contains(const JToken& token) const { return IndexOf(token) >= 0; }

    void Add(JToken token);
    void AddRange(const std::ranges::range auto& sequence) {
        // Converted ahead of adding, since the sequence may be this array.
        std::vector<JToken> tokens;
        for (const auto& item : sequence) {
            tokens.push_back(Create(item));
        }
        for (const JToken& token : tokens) {
            Add(token);
        }
    }
    /// A bad position throws std::out_of_range, here and in RemoveAt.
    void Insert(int position, JToken token);
    void RemoveAt(int position);
    bool Remove(const JToken& token);
    void Clear();

private:
    friend class JToken;

    explicit JArray(const JToken& array) : JCollection(array) {}
};

template <class T>
JToken JToken::Create(const T& value) {
    if constexpr (std::is_convertible_v<const T&, JToken>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        return JArray(value);
    } else {
        throw JInvalidTypeException(typeid(T), typeid(JToken));
    }
}

}  // namespace Zanvo
