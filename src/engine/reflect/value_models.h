/*
 * Gives code that knows a value only by its address a way to read, fill and copy it. ValueTypeOf
 * chooses a model for a C++ type at compile time, and TheModel keeps the single instance of it.
 * Each model casts the untyped address back to its own type, so an address must be used only with
 * the description of the type that really lies there. Containers describe their contents by asking
 * ValueTypeOf again, which is how nested types such as a map of lists work.
 */
#pragma once

#include <optional>

#include "engine/reflect/action_event.h"
#include "engine/reflect/class_type.h"

// The ValueType interfaces, implemented for the C++ types that fields can have.
namespace engine {

template <class T>
const ValueType& ValueTypeOf();
// Only declared here, because the definition needs Type, whose header includes this one.
template <class T>
const ClassType& ClassOf();

/// Empty for a type that declares no saved name.
template <class T>
constexpr SavedTypeName SavedNameOf() {
    if constexpr (NamedEnum<T>) {
        return EnumSavedName(T{});
    } else if constexpr (requires { SavedNameFor<T>::value; }) {
        return SavedNameFor<T>::value;
    } else {
        return {};
    }
}

namespace detail {

template <class T>
struct ScalarModel final : ScalarType {
    ScalarModel() : ScalarType(typeid(T)) {}

    bool Parse(std::string_view text, void* value) const override {
        return TextCodec<T>::Parse(text, *static_cast<T*>(value));
    }
    std::string Format(const void* value) const override { return TextCodec<T>::Format(*static_cast<const T*>(value)); }
    // The closure owns a copy of the value, so it can run after the original has changed or gone,
    // and it gives the text of the value as it was at this call.
    std::function<std::string()> FormatLater(const void* value) const override {
        return [copy = *static_cast<const T*>(value)] { return TextCodec<T>::Format(copy); };
    }
    void Copy(const void* from, void* to) const override { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    const EnumTable* Enumerators() const override {
        // The table is asked for inside `if constexpr` so that it is instantiated for named
        // enumerations alone; other scalars give null.
        if constexpr (NamedEnum<T>) {
            return &EnumTable::Of<T>();
        }
        return nullptr;
    }
    SavedTypeName SavedName() const override { return SavedNameOf<T>(); }
};

template <class T>
struct ReferenceModel final : ReferenceType {
    ReferenceModel() : ReferenceType(typeid(Ref<T>)) {}

    const std::type_info& Target() const override { return typeid(T); }
    Object* Get(const void* value) const override {
        // The const_cast is needed because the interface returns a mutable Object even from a
        // reference that is only read.
        return const_cast<Object*>(dynamic_cast<const Object*>(static_cast<const Ref<T>*>(value)->Get()));
    }
    bool Set(void* value, Object* target) const override {
        // Assigns first, then judges. An empty result counts as success only when the target was
        // null, so clearing a reference gives true.
        return (*static_cast<Ref<T>*>(value) = Ref<Object>(target).As<T>()) || !target;
    }
    const FileFormat* Format() const override {
        if constexpr (requires { T::OwnFormat(); }) {
            return &T::OwnFormat();
        }
        return nullptr;
    }
};

template <class T>
struct PointerModel final : PointerType {
    using Pointer = std::shared_ptr<T>;

    PointerModel() : PointerType(typeid(Pointer)) {}

    const ClassType& Target() const override { return ClassOf<T>(); }
    Object* Get(const void* value) const override { return static_cast<const Pointer*>(value)->get(); }
    bool Set(void* value, const std::shared_ptr<Object>& target) const override {
        // The cast shares ownership with `target`. An object of another class leaves the pointer
        // null and gives false, while a null target also leaves it null but gives true. The old
        // pointer is released in each case.
        return (*static_cast<Pointer*>(value) = std::dynamic_pointer_cast<T>(target)) || !target;
    }
};

template <class List>
struct ListModel final : ListType {
    using Value = typename List::value_type;

    ListModel() : ListType(typeid(List)) {}

    const ValueType& Item() const override { return ValueTypeOf<Value>(); }
    void ForEach(const void* list, const Reader& read) const override {
        // The address is good only during the call to `read`: for std::vector<bool> the item is a
        // temporary that ends with the iteration.
        for (const Value& item : *static_cast<const List*>(list)) {
            read(&item);
        }
    }
    void Clear(void* list) const override { static_cast<List*>(list)->clear(); }
    void Append(void* address, const Filler& fill) const override {
        // The item is completed before it goes in, because the elements of a set cannot be changed
        // afterwards. The item type must therefore be default constructible.
        Value item{};
        fill(&item);
        // Containers without push_back, such as std::set, take the item through insert, which
        // drops duplicates: appending 3, 5 and 3 leaves two items.
        if constexpr (requires(List list) { list.push_back(std::move(item)); }) {
            static_cast<List*>(address)->push_back(std::move(item));
        } else {
            static_cast<List*>(address)->insert(std::move(item));
        }
    }
};

template <class Map>
struct MapModel final : MapType {
    MapModel() : MapType(typeid(Map)) {}

    const ValueType& Key() const override { return ValueTypeOf<typename Map::key_type>(); }
    const ValueType& Item() const override { return ValueTypeOf<typename Map::mapped_type>(); }
    void ForEach(const void* map, const EntryReader& read) const override {
        for (const auto& [key, item] : *static_cast<const Map*>(map)) {
            read(&key, &item);
        }
    }
    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }
    bool Insert(void* map, const EntryFiller& fill) const override {
        typename Map::key_type key{};
        typename Map::mapped_type item{};
        fill(&key, &item);
        // An existing key keeps its first item: inserting 1 and then 2 under the same key leaves
        // 1, and the second call returns false.
        return static_cast<Map*>(map)->try_emplace(key, std::move(item)).second;
    }
};

template <class Optional>
struct OptionalModel final : OptionalType {
    OptionalModel() : OptionalType(typeid(Optional)) {}

    const ValueType& Item() const override { return ValueTypeOf<typename Optional::value_type>(); }
    const void* Get(const void* address) const override {
        const auto& optional = *static_cast<const Optional*>(address);
        return optional ? &*optional : nullptr;
    }
    // Replaces any present value with a new default one and returns its address, for the caller to
    // fill in place.
    void* Emplace(void* optional) const override { return &static_cast<Optional*>(optional)->emplace(); }
    void Reset(void* optional) const override { static_cast<Optional*>(optional)->reset(); }
};

template <class Event>
struct EventModel final : EventType {
    EventModel() : EventType(typeid(Event)) {}

    // The cast to Event comes first, so that the compiler does the conversion to AuthoredActions
    // and finds it wherever it lies within the event.
    AuthoredActions& Actions(void* event) const override { return *static_cast<Event*>(event); }
};

template <class Model>
const ValueType& TheModel() {
    // Built on first use and kept until the program ends, so references to it can be held and
    // repeated calls return the same object.
    static const Model model;
    return model;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    using namespace detail;
    // The order of the tests matters. A std::string also has clear and push_back, so without this
    // test coming first it would be treated as a list of characters.
    if constexpr (HasTextCodec<T>) {
        return TheModel<ScalarModel<T>>();
    } else if constexpr (requires { T::Describe; }) {
        return ClassOf<T>();
    } else if constexpr (kIsA<T, Ref>) {
        // Takes the target type from the return type of Get; the expression inside decltype is
        // never run.
        return TheModel<ReferenceModel<std::remove_pointer_t<decltype(T().Get())>>>();
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        return TheModel<PointerModel<typename T::element_type>>();
    } else if constexpr (kIsA<T, std::optional>) {
        return TheModel<OptionalModel<T>>();
    } else if constexpr (kIsA<T, ActionEvent>) {
        // Maps must be caught before the last branch, since they have clear as well and would pass
        // its check.
        return TheModel<EventModel<T>>();
    } else if constexpr (requires { typename T::mapped_type; }) {
        return TheModel<MapModel<T>>();
    } else {
        // Fires only when a type that fits no branch above is used, and then stops the build with
        // this message instead of errors from deep inside ListModel.
        static_assert(
            requires(T list) { list.clear(); }, "a field's type needs a TextCodec, NAMED_ENUM or Describe");
        return TheModel<ListModel<T>>();
    }
}

}  // namespace engine
