#pragma once

#include "engine/reflect/type.h"
#include "framework/data/nrbf/graph.h"

// Between described values and the neutral graph. A class is its `Saved` members, less the null ones; a list is an
// array; a map is a "Map" of "keys" and "values"; an enumeration holds its number in "value__"; and any other value
// with a text form holds that in "text".
namespace Zanvo::Nrbf {

/// Throws for what could not be read back: a Ref, an unregistered class, a null item (but in a list with gaps), a ring
/// of shared objects.
Graph Pack(const ValueType& type, const void* value);

/// Where a read had to put a default in place of a stored value, each member named once as "Class.member", with the
/// class of the nearest shared object or of the root.
struct Defaulted {
    /// Those that kept the value that they were made with. Null texts, optional values and pointers are no loss.
    std::vector<std::string> members;
    /// The collections that lost null entries which they cannot hold.
    std::vector<std::string> entries;
    /// Those whose stored text is not one of their values, which kept the value that they were made with.
    std::vector<std::string> unparsed;

    bool empty() const { return members.empty() && entries.empty() && unparsed.empty(); }
};

/// Fills `value`, and calls OnLoaded on the shared objects that it makes. It makes only registered classes that the
/// member in question can hold. Stored members that no class claims are passed over. Throws FormatError.
Defaulted Unpack(const Graph& graph, const ValueType& type, void* value);

template <class T>
Graph Pack(const T& value) {
    return Pack(ValueTypeOf<T>(), &value);
}

template <class T>
T Unpack(const Graph& graph) {
    T value{};
    Unpack(graph, ValueTypeOf<T>(), &value);
    return value;
}

}  // namespace Zanvo::Nrbf

namespace Zanvo::ByteExtension {

/// The T that the bytes hold. Throws Nrbf::FormatError when they hold anything else.
template <class T>
T ToType(std::string_view bytes) {
    return Nrbf::Unpack<T>(Nrbf::Decode(bytes));
}

}  // namespace Zanvo::ByteExtension

namespace Zanvo::TExtension {

/// A copy made of the saved members alone.
template <class T>
T DeepCopy(const T& target) {
    return ByteExtension::ToType<T>(Nrbf::Encode(Nrbf::Pack(target)));
}

}  // namespace Zanvo::TExtension
