/*
 * Writes a stored graph of nodes into a live value, guided by the description of the value's type.
 * Unpack makes one Unpacker, whose Run hands the root to Fill. Fill picks a routine by the type's
 * kind, and those routines call Fill again for their parts. Claim checks a node's kind and how
 * often it is used before its contents are read. Nulls and texts that could not be applied are
 * noted under the current path and returned. A value that does not fit throws, and what was filled
 * before it stays filled.
 */
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "framework/data/nrbf/packing.h"

namespace Zanvo::Nrbf {
namespace {

using Kind = ValueType::Kind;

// Counts open Fill calls, so an optional with a value takes two levels, one for itself and one for
// its item.
constexpr int kDeepestNesting = 64;

[[noreturn]] void Mismatch(const ValueType& type) {
    throw FormatError(fmt::format("a stored value is no {}", ShortName(type.id)));
}

/// A null that a value of the type may hold without losing anything.
bool MayBeNull(const ValueType& type) {
    return type.kind == Kind::Optional || type.kind == Kind::Pointer || type.id == typeid(std::string);
}

// Keeps the order in which members were first met. A path carries no list index, so the same
// member of a hundred list items gives one note.
void NoteOnce(std::vector<std::string>& notes, const std::string& member) {
    if (std::ranges::find(notes, member) == notes.end()) {
        notes.push_back(member);
    }
}

/// False when `type` is none of these.
template <class... Primitives>
bool TakePrimitive(const Value& stored, const ValueType& type, void* value) {
    const auto take = [&]<class T>(T* target) {
        // The stored alternative must be exactly T: a 32-bit number for a 64-bit target is
        // refused, not widened.
        if (!std::holds_alternative<T>(stored)) {
            Mismatch(type);
        }
        *target = std::get<T>(stored);
        return true;
    };
    // The fold calls take only for the type whose id matches, so the cast is to what value really
    // points at.
    return ((type.id == typeid(Primitives) && take(static_cast<Primitives*>(value))) || ...);
}

// Good for one Run, which uses up the claims and the text budget and moves the notes out. The
// graph is held by reference and must outlive it.
class Unpacker {
public:
    explicit Unpacker(const Graph& graph) : graph(graph), isTaken(graph.nodes.size()), shared(graph.nodes.size()) {
        for (const Node& node : graph.nodes) {
            // Texts of 10 and 30 bytes give a budget of 640 bytes for all text reads together. The
            // longer could be read 21 times, which leaves 10 bytes, and a 22nd time throws.
            textLeft += 16 * node.Text().size();
        }
    }

    Defaulted Run(const ValueType& type, void* value) {
        const Layout* layout = graph.nodes.at(graph.root.index).layout.get();
        // A root of class "Box" only wraps the real value, which sits in its "value" member.
        const bool isBoxed = layout && layout->className == "Box";
        if (type.kind == Kind::Class) {
            path = type.As<ClassType>().name;
        }
        Fill(isBoxed ? Member(Claim(graph.root, Node::Kind::Instance, type), "value") : graph.root, type, value);
        return std::move(defaulted);
    }

private:
    /// Only texts and shared objects may be met twice, or a few bytes could unfold into an enormous value.
    const Node& Claim(const Value& stored, Node::Kind kind, const ValueType& type) {
        const NodeId* id = std::get_if<NodeId>(&stored);
        if (!id || graph.nodes[id->index].kind != kind) {
            Mismatch(type);
        }
        const Node& node = graph.nodes[id->index];
        // A text is charged against the budget at every use, while any other node may be claimed
        // once.
        if (kind == Node::Kind::Text ? node.Text().size() > textLeft : isTaken[id->index]) {
            throw FormatError("a stored value is used too often");
        }
        // Marked before the caller reads the contents, so a node that leads back to itself is
        // refused on the second visit.
        isTaken[id->index] = true;
        textLeft -= node.Text().size();
        return node;
    }

    // An absent member and a stored null both come back as the empty Value, so callers treat them
    // alike.
    static Value Member(const Node& instance, std::string_view name) {
        const std::vector<std::string>& names = instance.layout->memberNames;
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? Value() : instance.values[found - names.begin()];
    }

    /// With `hasGaps`, a list may hold null pointers.
    void Fill(const Value& stored, const ValueType& type, void* value, bool hasGaps = false) {
        ++depth;
        // The 64th nested call still passes and the 65th throws, which bounds the recursion
        // whatever the input holds.
        if (depth > kDeepestNesting) {
            throw FormatError("the stored values are nested too deeply");
        }
        if (type.kind == Kind::Scalar) {
            FillScalar(stored, type.As<ScalarType>(), value);
        } else if (type.kind == Kind::Class) {
            FillClass(Claim(stored, Node::Kind::Instance, type), type.As<ClassType>(), value);
        } else if (type.kind == Kind::List) {
            FillList(stored, type.As<ListType>(), value, hasGaps);
        } else if (type.kind == Kind::Map) {
            FillMap(stored, type.As<MapType>(), value);
        } else if (type.kind == Kind::Optional) {
            const auto& optional = type.As<OptionalType>();
            if (stored == Value()) {
                optional.Reset(value);
            } else {
                Fill(stored, optional.Item(), optional.Emplace(value));
            }
        } else if (type.kind != Kind::Pointer ||
                   !type.As<PointerType>().Set(value, Share(stored, type.As<PointerType>()))) {
            Mismatch(type);
        }
        --depth;
    }

    /// A null entry that the collection cannot hold is left out.
    bool IsLeftOut(const Value& stored, const ValueType& type, bool hasGaps = false) {
        // Unlike a null member, a null string counts as a loss here: "a", null, "b" reads as a
        // list of two texts, with the list's path noted.
        if (stored != Value() || type.kind == Kind::Optional || (hasGaps && type.kind == Kind::Pointer)) {
            return false;
        }
        NoteOnce(defaulted.entries, path);
        return true;
    }

    void FillScalar(const Value& stored, const ScalarType& type, void* value) {
        if (TakePrimitive<bool, std::int32_t, std::int64_t, float, double, DateTime>(stored, type, value)) {
            return;
        }
        // A string refers to its text node directly. Other scalars that are not primitives are
        // stored as an instance, with the content in one member.
        Value text = stored;
        if (type.id != typeid(std::string)) {
            text = Member(Claim(stored, Node::Kind::Instance, type), type.Enumerators() ? "value__" : "text");
            if (text == Value()) {
                return NoteOnce(defaulted.members, path);
            }
        }
        // A text that is none of the type's values spoils that value alone, which keeps its default as for a null.
        const std::int32_t* number = type.Enumerators() ? std::get_if<std::int32_t>(&text) : nullptr;
        // An enumerator stored as the number 3 is parsed from the text "3". Anything else must be
        // a text node, or Claim throws.
        if (!type.Parse(number ? std::to_string(*number) : Claim(text, Node::Kind::Text, type).Text(), value)) {
            NoteOnce(defaulted.unparsed, path);
        }
    }

    void FillClass(const Node& node, const ClassType& type, void* instance) {
        if (!type.IsSavedAs(node.layout->className)) {
            Mismatch(type);
        }
        const std::vector<std::string>& names = node.layout->memberNames;
        // Stops at the shorter of the two lists, so a name without a value is passed over.
        for (std::size_t index = 0; index < std::min(names.size(), node.values.size()); ++index) {
            const std::size_t outer = path.size();
            path.append(".").append(names[index]);
            FillMember(type, names[index], node.values[index], instance);
            // Cuts the path back to its length before the member: "Player.pos.x" becomes
            // "Player.pos" again.
            path.resize(outer);
        }
    }

    /// A field of that name before a property; a stored member that neither claims is passed over. A null leaves the
    /// member as it was made.
    void FillMember(const ClassType& type, std::string_view name, const Value& stored, void* instance) {
        // Nulls are settled before the field and property branches, so no property setter runs for
        // one.
        if (stored == Value()) {
            const ValueType* member = MemberType(type, name);
            if (member && !MayBeNull(*member)) {
                NoteOnce(defaulted.members, path);
            }
        } else if (const auto field = std::ranges::find(type.saved, name, &FieldInfo::name);
                   field != type.saved.end()) {
            Fill(stored, field->type(), field->In(instance), field->hasGaps);
            if (field->deprecated) {
                Log::Info("读取旧数据 , {0}.{1} ", type.name, name);
            }
        } else if (const auto property = std::ranges::find(type.savedProperties, name, &PropertyInfo::name);
                   property != type.savedProperties.end() &&
                   !property->Set(instance, [&](void* value) { Fill(stored, property->type(), value); })) {
            Log::Error("Can't set value to {} of:{}", name, type.name);
        }
    }

    // Looks in the same order as FillMember, so a null is judged by the type that a value would
    // have been read as.
    static const ValueType* MemberType(const ClassType& type, std::string_view name) {
        if (const auto field = std::ranges::find(type.saved, name, &FieldInfo::name); field != type.saved.end()) {
            return &field->type();
        }
        const auto property = std::ranges::find(type.savedProperties, name, &PropertyInfo::name);
        return property != type.savedProperties.end() ? &property->type() : nullptr;
    }

    std::shared_ptr<Object> Share(const Value& stored, const PointerType& type) {
        const NodeId* id = std::get_if<NodeId>(&stored);
        // A null gives an empty pointer. A node that was built before gives the same object again,
        // so two pointers to one node stay shared.
        if (stored == Value() || (id && shared[id->index])) {
            return id ? shared[id->index] : nullptr;
        }
        // If node 3 holds node 4 and that holds node 3 again, shared[3] is still empty but
        // isTaken[3] is set, so this claim throws.
        const Node& node = Claim(stored, Node::Kind::Instance, type);
        // The stored class name decides what is made, so a derived object survives behind a
        // pointer to its base. It must be registered, derive from the target and be creatable.
        const ClassType* actual = TypeRegistry::Current().Find(node.layout->className);
        if (!actual || !actual->IsA(type.Target().id) || !actual->CanCreate()) {
            Mismatch(type);
        }
        const std::shared_ptr<Object> object = actual->CreateShared();
        const std::string outer = std::exchange(path, actual->name);
        FillClass(node, *actual, AddressOf(*object));
        path = outer;
        // Runs after all members are filled, so objects held further in have had their OnLoaded
        // first.
        object->OnLoaded();
        // Shared only once it is whole, so that a ring is refused rather than leaked.
        return shared[id->index] = object;
    }

    void FillList(const Value& stored, const ListType& type, void* list, bool hasGaps) {
        // Stored items replace the defaults instead of joining them.
        type.Clear(list);
        for (const Value& storedItem : Claim(stored, Node::Kind::Array, type).values) {
            if (!IsLeftOut(storedItem, type.Item(), hasGaps)) {
                type.Append(list, [&](void* item) { Fill(storedItem, type.Item(), item); });
            }
        }
    }

    // A map is stored as an instance with two arrays, "keys" and "values", paired by index. If
    // either is null the map ends up empty, not with its defaults.
    void FillMap(const Value& stored, const MapType& type, void* map) {
        const Node& node = Claim(stored, Node::Kind::Instance, type);
        type.Clear(map);
        if (Member(node, "keys") == Value() || Member(node, "values") == Value()) {
            return NoteOnce(defaulted.members, path);
        }
        const std::vector<Value>& keys = Claim(Member(node, "keys"), Node::Kind::Array, type).values;
        const std::vector<Value>& items = Claim(Member(node, "values"), Node::Kind::Array, type).values;
        if (keys.size() != items.size()) {
            Mismatch(type);
        }
        for (std::size_t index = 0; index < keys.size(); ++index) {
            // A null on either side drops the whole pair: keys a, null, c with items 1, 2, 3 give
            // a to 1 and c to 3.
            if (IsLeftOut(keys[index], type.Key()) || IsLeftOut(items[index], type.Item())) {
                continue;
            }
            const bool isNew = type.Insert(map, [&](void* key, void* item) {
                Fill(keys[index], type.Key(), key);
                Fill(items[index], type.Item(), item);
            });
            if (!isNew) {
                throw FormatError("a stored map has one key twice");
            }
        }
    }

    const Graph& graph;
    std::vector<bool> isTaken;
    // By node index, and empty until that object is complete.
    std::vector<std::shared_ptr<Object>> shared;
    std::size_t textLeft = 0;
    // Fill calls that are open now.
    int depth = 0;
    /// The member being read, from the nearest shared object or the root.
    std::string path;
    Defaulted defaulted;
};

}  // namespace

Defaulted Unpack(const Graph& graph, const ValueType& type, void* value) {
    return Unpacker(graph).Run(type, value);
}

}  // namespace Zanvo::Nrbf
