#include "framework/data/json/json_node.h"

namespace Zanvo {
namespace {

void CheckPosition(int position, int limit) {
    if (position < 0 || position >= limit) {
        throw std::out_of_range(fmt::format("the array has no position {}", position));
    }
}

}  // namespace

std::vector<JToken>::const_iterator JCollection::begin() const {
    return node->children.begin();
}

std::vector<JToken>::const_iterator JCollection::end() const {
    return node->children.end();
}

std::optional<JObject> JObject::Parse(std::string_view json) {
    return JToken::Parse(json).value_or(JNull()).GetObject();
}

JObject JObject::OptParse(std::string_view json, const JObject& def) {
    return JToken::OptParse(json, std::nullopt).value_or(JNull()).OptObject(def);
}

bool JObject::Remove(std::string_view name) {
    const std::size_t position = node->Find(name);
    if (position == node->keys.size()) {
        return false;
    }
    node->keys.erase(node->keys.begin() + position);
    node->children.erase(begin() + position);
    return true;
}

std::vector<std::string> JObject::Keys() const {
    return node->keys;
}

std::optional<JArray> JArray::Parse(std::string_view json) {
    return JToken::Parse(json).value_or(JNull()).GetArray();
}

JArray JArray::OptParse(std::string_view json, const JArray& def) {
    return JToken::OptParse(json, std::nullopt).value_or(JNull()).OptArray(def);
}

std::optional<JToken> JArray::First() const {
    return Count() > 0 ? std::optional(node->children.front()) : std::nullopt;
}

std::optional<JToken> JArray::Last() const {
    return Count() > 0 ? std::optional(node->children.back()) : std::nullopt;
}

int JArray::IndexOf(const JToken& token) const {
    const auto found = std::find(begin(), end(), token);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void JArray::Add(JToken token) {
    node->children.push_back(token);
}

void JArray::Insert(int position, JToken token) {
    CheckPosition(position, Count() + 1);
    node->children.insert(begin() + position, token);
}

void JArray::RemoveAt(int position) {
    CheckPosition(position, Count());
    node->children.erase(begin() + position);
}

bool JArray::Remove(const JToken& token) {
    const int position = IndexOf(token);
    if (position >= 0) {
        RemoveAt(position);
    }
    return position >= 0;
}

void JArray::Clear() {
    node->children.clear();
}

}  // namespace Zanvo
