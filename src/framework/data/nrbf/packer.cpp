/*
 * Walks a described value and builds a Graph of it. PackValue chooses by the kind of the type, and
 * the methods for classes, lists and maps come back to it for members and items, so a node is
 * added after the nodes it refers to. Primitives and nulls stay inside Values, while texts,
 * collections, classes and the other scalars become nodes. Two maps last for the whole run: shared
 * gives an object reached through several pointers one node, and owners keeps two types from using
 * one saved name. What cannot be packed throws std::logic_error.
 */
#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "framework/data/nrbf/packing.h"

namespace Zanvo::Nrbf {
namespace {

using Kind = ValueType::Kind;

template <class... Primitives>
std::optional<Value> AsPrimitive(const ValueType& type, const void* value) {
    // The optional converts to true once it holds something, so a stored false or 0 counts as a
    // match too, and the fold stops there.
    std::optional<Value> result;
    ((type.id == typeid(Primitives) && (result = *static_cast<const Primitives*>(value))) || ...);
    return result;
}

class Packer {
public:
    Graph Run(const ValueType& type, const void* value) {
        const Value root = PackValue(type, value);
        // The root must be a node, so a bare primitive or a null is wrapped: an int32 of 7 becomes
        // a Box whose value is 7.
        graph.root =
            std::holds_alternative<NodeId>(root) ? std::get<NodeId>(root) : AddInstance({"Box", {"value"}}, {root});
        return std::move(graph);
    }

private:
    NodeId Add(Node node) {
        graph.nodes.push_back(std::move(node));
        return {graph.nodes.size() - 1};
    }

    NodeId AddText(std::string text) { return Add({Node::Kind::Text, std::move(text)}); }
    NodeId AddArray(std::vector<Value> items) { return Add({Node::Kind::Array, {}, {}, std::move(items)}); }
    // Each instance gets a layout of its own, even when another has an equal one.
    NodeId AddInstance(Layout layout, std::vector<Value> members) {
        return Add({Node::Kind::Instance, {}, std::make_shared<const Layout>(std::move(layout)), std::move(members)});
    }

    /// With `hasGaps`, a list may hold null pointers.
    Value PackValue(const ValueType& type, const void* value, bool hasGaps = false) {
        switch (type.kind) {
            case Kind::Scalar:
                return PackScalar(type.As<ScalarType>(), value);
            case Kind::Class:
                return PackClass(type.As<ClassType>(), value);
            case Kind::Pointer:
                return PackShared(type.As<PointerType>().Get(value));
            case Kind::List:
                return PackList(type.As<ListType>(), value, hasGaps);
            case Kind::Map:
                return PackMap(type.As<MapType>(), value);
            case Kind::Optional: {
                // An empty optional is packed as null, and a full one just as its item would be
                // alone.
                const void* item = type.As<OptionalType>().Get(value);
                return item ? PackValue(type.As<OptionalType>().Item(), item) : Value();
            }
            default:
                throw std::logic_error(fmt::format("a {} cannot be saved", ShortName(type.id)));
        }
    }

    Value PackItem(const ValueType& type, const void* value, bool hasGaps = false) {
        // The permission for gaps is not passed on, so it covers the null pointers of this list
        // and not those of a list inside it.
        const Value item = PackValue(type, value);
        // Only pointers are refused here; an empty optional in a collection stays as a null.
        if (type.kind == Kind::Pointer && item == Value() && !hasGaps) {
            throw std::logic_error("a saved collection holds a null");
        }
        return item;
    }

    Value PackScalar(const ScalarType& type, const void* value) {
        if (const auto primitive =
                AsPrimitive<bool, std::int32_t, std::int64_t, float, double, DateTime>(type, value)) {
            return *primitive;
        }
        if (type.id == typeid(std::string)) {
            return AddText(type.Format(value));
        }
        if (type.Enumerators()) {
            std::int32_t number = 0;
            std::memcpy(&number, value, sizeof number);
            return AddInstance({std::string(NameOf(type)), {"value__"}}, {number});
        }
        // Formatted where the graph is encoded, which for a long number is well worth it.
        const NodeId text = Add({Node::Kind::Text, {}, {}, {}, type.FormatLater(value)});
        return AddInstance({std::string(NameOf(type)), {"text"}}, {text});
    }

    std::string_view NameOf(const ScalarType& type) {
        const std::string_view name = type.SavedName().name;
        if (name.empty()) {
            throw std::logic_error(fmt::format("a {} has no saved name", ShortName(type.id)));
        }
        return Claimed(name, type);
    }

    /// Two types cannot be told apart by a save that names both alike.
    std::string_view Claimed(std::string_view name, const ValueType& type) {
        // The first owner of a name stays in the map. The same type comes by again with each
        // further instance and passes, as descriptors are compared by address. Classes and scalars
        // share these names, so an enumeration cannot have the name of a class either.
        if (const auto [known, isNew] = owners.try_emplace(name, &type); !isNew && known->second != &type) {
            throw std::logic_error(fmt::format("two types are saved as {}", name));
        }
        return name;
    }

    NodeId PackClass(const ClassType& type, const void* instance) {
        CheckKeys(type);
        Layout layout{std::string(Claimed(type.SavedName(), type))};
        std::vector<Value> members;
        // A name and its value are added together or not at all, which keeps the two lists in
        // step: of three members with the second null, two names and two values remain. Instances
        // of one class can therefore have different layouts.
        const auto add = [&](std::string_view name, const Value& value) {
            if (value != Value()) {
                layout.memberNames.emplace_back(name);
                members.push_back(value);
            }
        };
        for (const FieldInfo& field : type.saved) {
            // A deprecated field is passed as null and so left out, though CheckKeys still counts
            // its name.
            add(field.name, field.deprecated ? Value() : PackValue(field.type(), field.In(instance), field.hasGaps));
        }
        for (const PropertyInfo& property : type.savedProperties) {
            property.Get(instance, [&](const void* value) { add(property.name, PackValue(property.type(), value)); });
        }
        return AddInstance(std::move(layout), std::move(members));
    }

    // Fields and properties are stored under one set of names, so they are checked together.
    // Sorting brings equal names side by side, where adjacent_find sees them.
    static void CheckKeys(const ClassType& type) {
        std::vector<std::string_view> keys;
        std::ranges::transform(type.saved, std::back_inserter(keys), &FieldInfo::name);
        std::ranges::transform(type.savedProperties, std::back_inserter(keys), &PropertyInfo::name);
        std::ranges::sort(keys);
        if (const auto twice = std::ranges::adjacent_find(keys); twice != keys.end()) {
            throw std::logic_error(fmt::format("{} saves two members as '{}'", type.name, *twice));
        }
    }

    Value PackShared(const Object* object) {
        if (!object) {
            return {};
        }
        const ClassType& type = ClassOf(*object);
        // A new entry starts empty. Meeting the object again while it is still empty means a ring;
        // meeting it later returns the same node, so two pointers to one object still lead to one.
        if (const auto [known, isNew] = shared.try_emplace(object); !isNew) {
            if (!known->second) {
                throw std::logic_error(fmt::format("a {} owns itself", type.name));
            }
            return *known->second;
        }
        if (TypeRegistry::Current().Find(type.SavedName()) != &type) {
            throw std::logic_error(fmt::format("the class {} is not registered under its saved name", type.name));
        }
        const NodeId node = PackClass(type, AddressOf(*object));
        // Looked up anew, since packing the members may have added entries, and a rehash
        // invalidates iterators.
        shared[object] = node;
        return node;
    }

    NodeId PackList(const ListType& type, const void* list, bool hasGaps) {
        std::vector<Value> items;
        type.ForEach(list, [&](const void* item) { items.push_back(PackItem(type.Item(), item, hasGaps)); });
        return AddArray(std::move(items));
    }

    NodeId PackMap(const MapType& type, const void* map) {
        std::vector<Value> keys;
        std::vector<Value> items;
        // Keys and items go into two arrays in step, so the key at index 3 belongs to the item at
        // index 3. A null pointer on either side throws.
        type.ForEach(map, [&](const void* key, const void* item) {
            keys.push_back(PackItem(type.Key(), key));
            items.push_back(PackItem(type.Item(), item));
        });
        return AddInstance({"Map", {"keys", "values"}}, {AddArray(std::move(keys)), AddArray(std::move(items))});
    }

    Graph graph;
    /// Empty while the object's own members are being packed.
    std::unordered_map<const Object*, std::optional<NodeId>> shared;
    std::unordered_map<std::string_view, const ValueType*> owners;
};

}  // namespace

Graph Pack(const ValueType& type, const void* value) {
    return Packer().Run(type, value);
}

}  // namespace Zanvo::Nrbf
