/*
 * Writes a Graph as one string of records. Run puts the header, the library and the root, then the
 * remaining instances and arrays in the order of their nodes, while PutNode writes one node with
 * its values. Values refer to instances and arrays by id and only texts are written in place, so
 * the recursion ends at a text, however deep or circular the graph is. isWritten keeps a node to
 * one record, and shapes lets later instances borrow an earlier class record.
 */
#include <algorithm>
#include <array>

#include "framework/core/util/encoding.h"
#include "framework/data/nrbf/graph.h"
#include "framework/data/nrbf/records.h"

namespace Zanvo::Nrbf {
namespace {

constexpr std::string_view kLibraryName = "Fendrake";

Primitive PrimitiveOf(const Value& value) {
    using enum Primitive;
    // Follows the order of Value's alternatives and must change with them. An int32 has index 2
    // and gives Int32; null and NodeId give None, as neither is written bare.
    constexpr std::array<Primitive, std::variant_size_v<Value>> kByAlternative{None,   Boolean, Int32,    Int64,
                                                                               Single, Double,  DateTime, None};
    return kByAlternative[value.index()];
}

/// Writes every instance and array as a record of its own, the root first, and texts where they are first met.
class Encoder {
public:
    explicit Encoder(const Graph& graph) : graph(graph), isWritten(graph.nodes.size()) {}

    std::string Run() {
        Put(Record::SerializedStreamHeader, IdOf(graph.root), std::int32_t{-1}, std::int32_t{1}, std::int32_t{0});
        Put(Record::BinaryLibrary, LibraryId());
        PutText(kLibraryName);
        PutNode(graph.root);
        for (std::size_t index = 0; index < graph.nodes.size(); ++index) {
            if (!isWritten[index] && graph.nodes[index].kind != Node::Kind::Text) {
                PutNode({index});
            }
        }
        Put(Record::MessageEnd);
        return std::move(bytes);
    }

private:
    /// A class record that later instances of the same shape can refer to.
    struct Shape {
        const Layout* layout;
        std::vector<Primitive> members;
        std::int32_t firstInstance;
    };

    // With 3 nodes, the nodes have the ids 1 to 3 and the library has 4, so it collides with none
    // of them.
    static std::int32_t IdOf(NodeId node) { return static_cast<std::int32_t>(node.index + 1); }
    std::int32_t LibraryId() const { return IdOf({graph.nodes.size()}); }

    // Appends the arguments in order, each at its exact width, so a number must have the format's
    // type before it is passed.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutText(std::string_view text) {
        if (!IsValidUtf8(text)) {
            // Mended first, since the length must count the bytes that are written.
            return PutText(ToValidUtf8(text));
        }
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            // The cast keeps the low eight bits: 300 | 0x80 is 0x1AC and gives 0xAC, and 300 >> 7
            // then leaves 2 as the last byte.
            Put(static_cast<std::uint8_t>(length | 0x80));
        }
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    void PutPrimitive(const Value& value) {
        std::visit(
            [this]<class T>(const T& primitive) {
                if constexpr (std::is_same_v<T, DateTime>) {
                    Put(primitive.Ticks());
                } else if constexpr (std::is_arithmetic_v<T>) {
                    Put(primitive);
                }
            },
            value);
    }

    void PutRecord(const Value& value) {
        const NodeId* node = std::get_if<NodeId>(&value);
        if (PrimitiveOf(value) != Primitive::None) {
            Put(Record::MemberPrimitiveTyped, PrimitiveOf(value));
            PutPrimitive(value);
        } else if (!node) {
            Put(Record::ObjectNull);
        } else if (graph.nodes.at(node->index).kind == Node::Kind::Text && !isWritten[node->index]) {
            PutNode(*node);
        } else {
            // An instance or array may not be written yet; Run reaches it later.
            Put(Record::MemberReference, IdOf(*node));
        }
    }

    void PutNode(NodeId id) {
        const Node& node = graph.nodes.at(id.index);
        isWritten[id.index] = true;
        if (node.kind == Node::Kind::Text) {
            Put(Record::BinaryObjectString, IdOf(id));
            PutText(node.Text());
        } else if (node.kind == Node::Kind::Array) {
            Put(Record::ArraySingleObject, IdOf(id), static_cast<std::int32_t>(node.values.size()));
        } else {
            PutClass(node, IdOf(id));
        }
        for (const Value& value : node.values) {
            // The class record gives the types of primitive members, so an int32 takes 4 bytes
            // here. In an array it takes 6, with a record byte and a type byte before it.
            const bool isBare = node.kind == Node::Kind::Instance && PrimitiveOf(value) != Primitive::None;
            if (isBare) {
                PutPrimitive(value);
            } else {
                PutRecord(value);
            }
        }
    }

    void PutClass(const Node& node, std::int32_t id) {
        Shape shape{node.layout.get(), {}, id};
        std::ranges::transform(node.values, std::back_inserter(shape.members), PrimitiveOf);
        for (const Shape& known : shapes) {
            // Layouts are compared by content, as equal ones may be separate objects. Types count
            // too: a member that is null in one instance and an int32 in another needs two class
            // records.
            if (known.members == shape.members && *known.layout == *shape.layout) {
                return Put(Record::ClassWithId, id, known.firstInstance);
            }
        }
        Put(Record::ClassWithMembersAndTypes, id);
        PutText(shape.layout->className);
        Put(static_cast<std::int32_t>(shape.members.size()));
        for (const std::string& name : shape.layout->memberNames) {
            PutText(name);
        }
        for (const Primitive member : shape.members) {
            Put(member == Primitive::None ? BinaryType::Object : BinaryType::Primitive);
        }
        for (const Primitive member : shape.members) {
            if (member != Primitive::None) {
                Put(member);
            }
        }
        Put(LibraryId());
        shapes.push_back(std::move(shape));
    }

    const Graph& graph;
    std::vector<bool> isWritten;
    std::vector<Shape> shapes;
    std::string bytes;
};

}  // namespace

std::string Encode(const Graph& graph) {
    return Encoder(graph).Run();
}

}  // namespace Zanvo::Nrbf
