/*
 * Implements JToken as a light handle to a shared Node, so a change made through one handle shows
 * in its copies. Objects and arrays can both be addressed by position or by name, the key being
 * translated into the kind that the collection uses. Text comes in through ReadJson and goes out
 * through a JsonWriter, which Write feeds by recursion.
 */
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "framework/core/util/value_text.h"
#include "framework/data/json/json_node.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/json_writer.h"

namespace Zanvo {
namespace {

int CheckedPosition(const JToken& array, int position) {
    if (position < 0 || position >= array.Count()) {
        throw JIndexOutOfRangeException(array, position);
    }
    return position;
}

int PositionNamed(const JToken& token, std::string_view name, std::string_view operation) {
    // Lets an array be addressed by text: "2" gives 2. Text that is no integer, or a token that is
    // no array, throws under the name of the calling operation. The range is left to
    // CheckedPosition.
    const std::optional<int> position = ParseValue<int>(name);
    if (!token.IsArray() || !position) {
        throw JInvalidTypeException(token, operation);
    }
    return *position;
}

std::string WrittenText(const JToken& token, JsonWriter::Layout layout) {
    JsonWriter writer(layout);
    token.Write(writer);
    return writer.ToString();
}

}  // namespace

JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view operation)
    : JsonException(fmt::format(R"(Try to do {}() on {} token! (name="{}"))", operation, token.Type(), token.Name())) {}

JInvalidTypeException::JInvalidTypeException(const std::type_info& value, const std::type_info& target)
    : JsonException(fmt::format("Can not cast from {} to {}!", FullName(value), FullName(target))) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JToken& array, int index)
    : JsonException(
          fmt::format(R"(Index {} out of array range! (count={},name="{}"))", index, array.Count(), array.Name())) {}

JToken::JToken(JType type) : node(std::make_shared<Node>(type)) {}
JToken::JToken(std::nullptr_t) : JToken(JType::Null) {}
JToken::JToken(bool value) : node(std::make_shared<Node>(JType::Bool, value)) {}
// The four number types share JType::Number. The node's value remembers which one it was, and that
// decides which overload of JsonWriter::Write runs later.
JToken::JToken(int value) : node(std::make_shared<Node>(JType::Number, value)) {}
JToken::JToken(std::int64_t value) : node(std::make_shared<Node>(JType::Number, value)) {}
JToken::JToken(float value) : node(std::make_shared<Node>(JType::Number, value)) {}
JToken::JToken(double value) : node(std::make_shared<Node>(JType::Number, value)) {}
JToken::JToken(std::string value) : node(std::make_shared<Node>(JType::String, std::move(value))) {}

std::optional<JToken> JToken::Parse(std::string_view json) {
    // Blank text is no error but gives nothing, so OptParse also returns nothing for it, not its
    // default.
    if (Trim(json).empty()) {
        return std::nullopt;
    }
    const JToken root = ReadJson(json, JsonPrecision::Single);
    if (!root.GetCollection()) {
        throw JsonException("a JSON document must be an object or an array");
    }
    return root;
}

std::optional<JToken> JToken::OptParse(std::string_view json, std::optional<JToken> def) {
    try {
        return Parse(json);
    } catch (const JsonException&) {
        return def;
    }
}

const std::string& JToken::Name() const {
    return node->name;
}

void JToken::SetName(std::string_view name) {
    node->name = name;
}

JType JToken::Type() const {
    return node->type;
}

JToken JToken::operator[](int position) const {
    if (IsObject()) {
        // Position 3 of an object means the member named "3".
        return (*this)[std::to_string(position)];
    }
    if (!IsArray()) {
        throw JInvalidTypeException(*this, "Get[int]");
    }
    return node->children[CheckedPosition(*this, position)];
}

JToken JToken::operator[](std::string_view name) const {
    if (!IsObject()) {
        return (*this)[PositionNamed(*this, name, "Get[string]")];
    }
    // Find gives the number of keys for an unknown name. As keys and children grow together, that
    // is also the number of children, and the result is JNone, not an exception.
    const std::size_t position = node->Find(name);
    return position < node->children.size() ? node->children[position] : JNone(name);
}

void JToken::Set(int position, JToken token) {
    if (IsObject()) {
        Set(std::to_string(position), token);
    } else if (IsArray()) {
        // This only replaces: a position equal to Count() throws, so an array cannot grow this
        // way.
        node->children[CheckedPosition(*this, position)] = token;
    } else {
        throw JInvalidTypeException(*this, "Set[int]");
    }
}

void JToken::Set(std::string_view name, JToken token) {
    if (!IsObject()) {
        Set(PositionNamed(*this, name, "Set[string]"), token);
        return;
    }
    // The name goes into the shared node, so other handles of the token see it too. From here on
    // it is read back from the token, because `name` may be a view of the very string just
    // overwritten.
    token.SetName(name);
    if (const std::size_t position = node->Find(token.Name()); position < node->children.size()) {
        node->children[position] = token;
    } else {
        node->keys.push_back(token.Name());
        node->children.push_back(token);
    }
}

JToken JToken::Get(std::string_view path) const {
    if (!GetCollection()) {
        return JNone(path);
    }
    JToken reached = *this;
    for (const std::string_view name : Split(path, '.')) {
        if (!reached.GetCollection()) {
            return JNone(name);
        }
        // Array steps work as well, as in "items.1.id". An index past the end throws, whereas an
        // unknown name in an object gives JNone.
        reached = reached[name];
    }
    return reached;
}

int JToken::Count() const {
    if (!GetCollection()) {
        throw JInvalidTypeException(*this, "Count");
    }
    return static_cast<int>(node->children.size());
}

void JToken::Write(JsonWriter& writer) const {
    if (IsObject()) {
        writer.WriteObjectStart();
        for (std::size_t position = 0; position < node->keys.size(); ++position) {
            writer.WritePropertyName(node->keys[position]);
            node->children[position].Write(writer);
        }
        writer.WriteObjectEnd();
    } else if (IsArray()) {
        writer.WriteArrayStart();
        for (const JToken& child : node->children) {
            child.Write(writer);
        }
        writer.WriteArrayEnd();
    } else if (node->value) {
        std::visit([&](const auto& value) { writer.Write(value); }, *node->value);
    } else {
        writer.WriteNull();
    }
}

std::string JToken::ToString() const {
    if (node->value) {
        return std::visit([](const auto& value) { return ValueText(value); }, *node->value);
    }
    return WrittenText(*this, JsonWriter::Layout::Compact);
}

std::string JToken::ToFormatString() const {
    return WrittenText(*this, JsonWriter::Layout::Indented);
}

bool JToken::operator==(const JToken& other) const {
    // Collections are equal only when they are the same node, so two separately parsed [] differ.
    // Other tokens compare by type and value.
    return GetCollection() ? node == other.node : Type() == other.Type() && node->value == other.node->value;
}

std::size_t JToken::GetHashCode() const {
    // Matches operator==: a collection hashes by identity, so its hash stays put while its members
    // change. The type is left out below, which can only make unequal tokens collide.
    if (GetCollection()) {
        return std::hash<Node*>{}(node.get());
    }
    return node->value ? std::hash<JPlainValue>{}(*node->value) : 0;
}

}  // namespace Zanvo
