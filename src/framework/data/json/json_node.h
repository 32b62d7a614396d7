#pragma once

#include "framework/data/json/json.h"

namespace Zanvo {

/// What the handles of one node share. Internal to the tree.
struct JToken::Node {
    explicit Node(JType type, std::optional<JPlainValue> value = {}) : type(type), value(std::move(value)) {}

    /// The position of a member; the number of members when there is none of that name.
    std::size_t Find(std::string_view key) const { return std::ranges::find(keys, key) - keys.begin(); }

    JType type;
    std::string name;
    std::optional<JPlainValue> value;
    std::vector<JToken> children;
    /// In an object, one for each child.
    std::vector<std::string> keys;
};

}  // namespace Zanvo
