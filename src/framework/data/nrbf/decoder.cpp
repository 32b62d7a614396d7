/*
 * Turns a stream of records into a Graph in one forward pass. Run checks the header and hands each
 * top-level record to TakeNode, which reads an id and a body; bodies nest through TakeValues and
 * TakeValue, back into TakeNode. The reads all consume the same view of the remaining bytes, so
 * the order of the calls is the order of the format. A node gets its place when its id is first
 * met, in a definition or in a reference, so references may point forward. A failed check throws
 * FormatError, and the half-built graph goes with the decoder.
 */
#include <cstring>
#include <unordered_map>

#include "framework/core/util/encoding.h"
#include "framework/data/nrbf/graph.h"
#include "framework/data/nrbf/records.h"
#include "framework/data/nrbf/type_names.h"

namespace Zanvo::Nrbf {
namespace {

// A top-level record has depth 0, so depth 64 is still read and 65 is refused, which bounds the
// recursion of TakeNode.
constexpr int kDeepestNesting = 64;
/// A run of nulls takes five bytes however long it is, so their total needs a limit of its own.
constexpr std::size_t kMostNulls = 1 << 16;
/// The top two bits of a moment say which time zone it is in.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw FormatError(problem);
    }
}

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest(bytes) {}

    Graph Run() {
        Require(Take<Record>() == Record::SerializedStreamHeader, "the stream has no header");
        // Asking for the root's place first makes it node 0. A root that is never defined is
        // caught by the count at the end.
        graph.root = NodeFor(Take<std::int32_t>());
        Take<std::int32_t>();
        Require(Take<std::int32_t>() == 1 && Take<std::int32_t>() == 0, "the stream has an unknown version");
        for (Record record = TakeRecordType(); record != Record::MessageEnd; record = TakeRecordType()) {
            TakeNode(record, 0);
        }
        // Each id that was met made a node, but only definitions were counted. If ids 1, 2 and 3
        // were met and 3 was only referred to, the count is 2 against 3 nodes.
        Require(definedCount == graph.nodes.size(), "a reference leads nowhere");
        return std::move(graph);
    }

private:
    struct Shape {
        std::shared_ptr<const Layout> layout;
        std::vector<Primitive> members;
    };

    // Every read comes through here, so a length is checked before it is used. The view points
    // into the input, which must outlive the decoder.
    std::string_view TakeBytes(std::size_t count) {
        Require(count <= rest.size(), "the stream ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Number>
    Number Take() {
        Number number;
        // Copied rather than cast, since a number may lie at any alignment.
        std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    /// A count of things that each take at least a byte, or are nulls.
    std::size_t TakeCount() {
        const std::size_t count = Take<std::uint32_t>();
        // With 10 bytes left and the whole allowance of 65536 nulls, a count of 65546 passes and
        // 65547 does not.
        Require(count <= rest.size() + nullsLeft, "a length goes beyond the stream");
        return count;
    }

    std::string_view TakeText() {
        std::size_t length = 0;
        // Seven bits to a byte, lowest first, with the top bit set while more follow: 0xAC 0x02 is
        // 44 + (2 << 7) = 300. A sixth byte would need a shift of 35 and is refused.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a text's length is malformed");
            const auto byte = Take<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) {
                return TakeBytes(length);
            }
        }
    }

    /// Text as UTF-8, whatever the stream held.
    std::string TakeValidText() {
        const std::string_view text = TakeText();
        if (IsValidUtf8(text)) {
            return std::string(text);
        }
        ++graph.mendedTexts;
        return ToValidUtf8(text);
    }

    /// Libraries are passed over: classes are known by their names alone.
    Record TakeRecordType() {
        auto record = Take<Record>();
        // Several libraries may stand in a row, and one may come before a nested value as well as
        // at the top level.
        for (; record == Record::BinaryLibrary; record = Take<Record>()) {
            Take<std::int32_t>();
            TakeText();
        }
        return record;
    }

    // Widens small integers to the alternatives that a Value has: a Byte of 200 becomes an int32,
    // and a UInt32 becomes an int64, because its upper half would not fit in an int32.
    Value TakePrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
                return Take<std::uint8_t>() != 0;
            case Primitive::Byte:
                return std::int32_t{Take<std::uint8_t>()};
            case Primitive::SByte:
                return std::int32_t{Take<std::int8_t>()};
            case Primitive::Int16:
                return std::int32_t{Take<std::int16_t>()};
            case Primitive::UInt16:
                return std::int32_t{Take<std::uint16_t>()};
            case Primitive::Int32:
                return Take<std::int32_t>();
            case Primitive::UInt32:
                return std::int64_t{Take<std::uint32_t>()};
            case Primitive::Int64:
            case Primitive::TimeSpan:
                return Take<std::int64_t>();
            case Primitive::Single:
                return Take<float>();
            case Primitive::Double:
                return Take<double>();
            case Primitive::DateTime:
                return DateTime::FromTicks(Take<std::int64_t>() & kTicksMask);
            default:
                throw FormatError("a value has an unknown type");
        }
    }

    // Consumes what follows a type byte, even where it is not needed, or later reads would start
    // at the wrong place. A primitive array gives up its element type here and still returns None,
    // as it arrives as a record of its own.
    Primitive TakeTypeDetails(BinaryType type) {
        if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) {
            const auto primitive = Take<Primitive>();
            return type == BinaryType::Primitive ? primitive : Primitive::None;
        }
        Require(type < BinaryType::PrimitiveArray, "a member has an unknown type");
        if (type == BinaryType::SystemClass || type == BinaryType::Class) {
            TakeText();
        }
        if (type == BinaryType::Class) {
            Take<std::int32_t>();
        }
        return Primitive::None;
    }

    NodeId NodeFor(std::int32_t id) {
        const auto [entry, isNew] = nodesById.try_emplace(id, NodeId{graph.nodes.size()});
        if (isNew) {
            graph.nodes.emplace_back();
            // Grows in step with graph.nodes, so that one index serves both.
            isDefined.push_back(false);
        }
        return entry->second;
    }

    /// Reads `count` values, where `typeAt` says which are bare primitives.
    template <class TypeAt>
    std::vector<Value> TakeValues(std::size_t count, int depth, TypeAt typeAt) {
        std::vector<Value> values;
        while (values.size() < count) {
            if (const Primitive type = typeAt(values.size()); type != Primitive::None) {
                values.push_back(TakePrimitive(type));
                continue;
            }
            const Record record = TakeRecordType();
            if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
                const std::size_t nulls = record == Record::ObjectNullMultiple ? TakeCount() : Take<std::uint8_t>();
                // With 5 values wanted and 2 read, a run of 3 fits and one of 4 is refused. The
                // allowance is shared by the whole stream, and what is spent here also lowers the
                // limit in TakeCount.
                Require(nulls <= nullsLeft && nulls <= count - values.size(), "a run of nulls is too long");
                nullsLeft -= nulls;
                values.resize(values.size() + nulls);
            } else {
                values.push_back(TakeValue(record, depth));
            }
        }
        return values;
    }

    Value TakeValue(Record record, int depth) {
        switch (record) {
            case Record::ObjectNull:
                return {};
            case Record::MemberPrimitiveTyped:
                return TakePrimitive(Take<Primitive>());
            case Record::MemberReference:
                // The target may not have been read yet; its place is enough.
                return NodeFor(Take<std::int32_t>());
            default:
                return TakeNode(record, depth + 1);
        }
    }

    NodeId TakeNode(Record record, int depth) {
        Require(depth <= kDeepestNesting, "the stream is nested too deeply");
        const auto id = Take<std::int32_t>();
        const NodeId place = NodeFor(id);
        Require(!isDefined[place.index], "two objects have one identity");
        // Marked before the body is read, so that a nested object with the same id is refused,
        // while a reference back to this one is still fine.
        isDefined[place.index] = true;
        ++definedCount;

        // Built apart and stored by index at the end, because reading the body can add nodes and
        // so move those already in graph.nodes.
        Node node;
        if (record == Record::BinaryObjectString) {
            node = {Node::Kind::Text, TakeValidText()};
        } else if (record == Record::ClassWithId || record == Record::ClassWithMembersAndTypes ||
                   record == Record::SystemClassWithMembersAndTypes) {
            // The reference stays valid while nested objects declare shapes of their own, since an
            // unordered_map does not move its elements when it grows.
            const Shape& shape = TakeShape(record, id);
            const auto typeAt = [&](std::size_t member) { return shape.members[member]; };
            node = {Node::Kind::Instance, {}, shape.layout, TakeValues(shape.members.size(), depth, typeAt)};
        } else {
            node = TakeArray(record, depth);
        }
        graph.nodes[place.index] = std::move(node);
        return place;
    }

    const Shape& TakeShape(Record record, std::int32_t id) {
        if (record == Record::ClassWithId) {
            const auto known = shapes.find(Take<std::int32_t>());
            Require(known != shapes.end(), "an object is of an undeclared class");
            return known->second;
        }
        Layout layout{WithoutAssemblies(TakeValidText())};
        for (std::size_t count = TakeCount(); count > 0; --count) {
            layout.memberNames.push_back(TakeValidText());
        }
        Shape& shape = shapes[id];
        // The type bytes of all members come first and their details after, so the bytes are taken
        // as one view before the details are read one by one.
        for (const char type : TakeBytes(layout.memberNames.size())) {
            shape.members.push_back(TakeTypeDetails(static_cast<BinaryType>(type)));
        }
        // Only this record ends with a library id; a system class has none.
        if (record == Record::ClassWithMembersAndTypes) {
            Take<std::int32_t>();
        }
        shape.layout = std::make_shared<const Layout>(std::move(layout));
        return shape;
    }

    Node TakeArray(Record record, int depth) {
        if (record == Record::BinaryArray) {
            Require(Take<std::uint8_t>() == 0 && Take<std::int32_t>() == 1, "an array has several dimensions");
        } else {
            Require(record >= Record::ArraySinglePrimitive && record <= Record::ArraySingleString, "unknown record");
        }
        const std::size_t count = TakeCount();
        // The element type comes after the count. None makes TakeValues expect records rather than
        // bare values.
        Primitive type = record == Record::ArraySinglePrimitive ? Take<Primitive>() : Primitive::None;
        if (record == Record::BinaryArray) {
            type = TakeTypeDetails(Take<BinaryType>());
        }
        return {Node::Kind::Array, {}, {}, TakeValues(count, depth, [type](std::size_t) { return type; })};
    }

    std::string_view rest;
    Graph graph;
    std::unordered_map<std::int32_t, NodeId> nodesById;
    std::unordered_map<std::int32_t, Shape> shapes;
    std::vector<bool> isDefined;
    std::size_t definedCount = 0;
    std::size_t nullsLeft = kMostNulls;
};

}  // namespace

Graph Decode(std::string_view bytes) {
    return Decoder(bytes).Run();
}

}  // namespace Zanvo::Nrbf
