#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/delegate.h"
#include "engine/core/named_enum.h"

// What is known at run time of the types that fields can have. Code that walks described data (the XML reader,
// cloning, tables, the save) switches on `kind` and uses the matching interface; `void*` is the value's address.
namespace engine {

class ClassType;
struct AuthoredActions;
struct FileFormat;

class ValueType {
public:
    enum class Kind { Scalar, Reference, Class, Pointer, List, Map, Optional, Event };
    using Reader = Delegate<void(const void*)>;
    using Filler = Delegate<void(void*)>;

    ValueType(Kind kind, const std::type_info& id) : kind(kind), id(id) {}
    ValueType(const ValueType&) = delete;
    virtual ~ValueType() = default;

    template <class Interface>
    const Interface& As() const {
        return dynamic_cast<const Interface&>(*this);
    }

    const Kind kind;
    const std::type_info& id;
};

/// Anything with a TextCodec.
class ScalarType : public ValueType {
public:
    explicit ScalarType(const std::type_info& id) : ValueType(Kind::Scalar, id) {}

    virtual bool Parse(std::string_view text, void* value) const = 0;
    virtual std::string Format(const void* value) const = 0;
    /// Keeps a copy, and formats that when called: a long value need not be formatted on the thread that has it.
    virtual std::function<std::string()> FormatLater(const void* value) const = 0;
    virtual void Copy(const void* from, void* to) const = 0;
    /// Set for an enumeration, whose value is stored as an int.
    virtual const EnumTable* Enumerators() const = 0;
    /// Empty for a type that no save may hold.
    virtual SavedTypeName SavedName() const = 0;
};

/// Ref<T>.
class ReferenceType : public ValueType {
public:
    explicit ReferenceType(const std::type_info& id) : ValueType(Kind::Reference, id) {}

    virtual const std::type_info& Target() const = 0;
    virtual Object* Get(const void* value) const = 0;
    /// False, leaving the Ref empty, when the object is no T.
    virtual bool Set(void* value, Object* target) const = 0;
    /// Set when T is an asset with a file format of its own.
    virtual const FileFormat* Format() const = 0;
};

/// std::shared_ptr<T> to an Object.
class PointerType : public ValueType {
public:
    explicit PointerType(const std::type_info& id) : ValueType(Kind::Pointer, id) {}

    virtual const ClassType& Target() const = 0;
    virtual Object* Get(const void* value) const = 0;
    /// False, leaving the pointer null, when the object is no T.
    virtual bool Set(void* value, const std::shared_ptr<Object>& target) const = 0;
};

/// A vector, deque or set.
class ListType : public ValueType {
public:
    explicit ListType(const std::type_info& id) : ValueType(Kind::List, id) {}

    virtual const ValueType& Item() const = 0;
    virtual void ForEach(const void* list, const Reader& read) const = 0;
    virtual void Clear(void* list) const = 0;
    /// Adds a default item once `fill` has had it.
    virtual void Append(void* list, const Filler& fill) const = 0;
};

/// An OrderedMap or a standard map.
class MapType : public ValueType {
public:
    using EntryReader = Delegate<void(const void* key, const void* item)>;
    using EntryFiller = Delegate<void(void* key, void* item)>;

    explicit MapType(const std::type_info& id) : ValueType(Kind::Map, id) {}

    virtual const ValueType& Key() const = 0;
    virtual const ValueType& Item() const = 0;
    virtual void ForEach(const void* map, const EntryReader& read) const = 0;
    virtual void Clear(void* map) const = 0;
    /// False when the map had that key already.
    virtual bool Insert(void* map, const EntryFiller& fill) const = 0;
};

class OptionalType : public ValueType {
public:
    explicit OptionalType(const std::type_info& id) : ValueType(Kind::Optional, id) {}

    virtual const ValueType& Item() const = 0;
    /// Null when there is no value.
    virtual const void* Get(const void* optional) const = 0;
    virtual void* Emplace(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;
};

/// An ActionEvent.
class EventType : public ValueType {
public:
    explicit EventType(const std::type_info& id) : ValueType(Kind::Event, id) {}

    virtual AuthoredActions& Actions(void* event) const = 0;
};

}  // namespace engine
