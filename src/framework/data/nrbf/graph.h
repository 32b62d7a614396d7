#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/framework.h"

/// The published object-graph format MS-NRBF. Described objects are packed into a neutral Graph, which any thread can
/// then encode; reading goes the other way.
namespace Zanvo::Nrbf {

struct NodeId {
    std::size_t index;

    bool operator==(const NodeId&) const = default;
};

/// Null, a primitive, or a reference to a node.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, DateTime, NodeId>;

/// What the instances of a class have in common.
struct Layout {
    std::string className;
    std::vector<std::string> memberNames;

    bool operator==(const Layout&) const = default;
};

struct Node {
    enum class Kind { Text, Array, Instance };

    /// A text's content, made first if it was left for later.
    const std::string& Text() const {
        if (later) {
            text = std::exchange(later, nullptr)();
        }
        return text;
    }

    Kind kind = Kind::Instance;
    /// Read it through Text().
    mutable std::string text;
    std::shared_ptr<const Layout> layout;
    /// An array's items, or an instance's members in the order of its layout.
    std::vector<Value> values;
    /// Makes the text, where it is left for the thread that encodes the graph.
    mutable std::function<std::string()> later;
};

struct Graph {
    std::vector<Node> nodes;
    NodeId root{0};
    /// The texts that Decode found not to be UTF-8, which it read with U+FFFD in place of each malformed sequence.
    std::size_t mendedTexts = 0;
};

/// The bytes are damaged, or hold something other than what was asked for.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Every text as UTF-8, with U+FFFD in place of what is not.
std::string Encode(const Graph& graph);
/// Throws FormatError. Class names are read without the assemblies that other writers add to them. Time and memory stay
/// in proportion to the input, whatever it claims.
Graph Decode(std::string_view bytes);

}  // namespace Zanvo::Nrbf
