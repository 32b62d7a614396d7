/*
 * Copies values by walking their type descriptions. Copy picks the routine for the kind of value,
 * and containers and classes call it again for what lies inside them, so one call on a class works
 * through the whole tree. The two tables live as long as the Cloner and tie the steps together:
 * twins decides where references point, and sharedTwins keeps one copy for each shared object.
 */
#include "engine/reflect/cloner.h"

#include "engine/reflect/action_event.h"

namespace engine {

void Cloner::CopyFields(const ClassType& type, const void* from, void* to) {
    for (const FieldInfo& field : type.fields) {
        Copy(field.type(), field.In(from), field.In(to));
    }
}

std::shared_ptr<Object> Cloner::CopyShared(const Object& original) {
    // A second pointer to the same object finds this entry and gets the same twin. The entry is
    // filled before the fields are copied, so two objects that point at each other end in a lookup
    // instead of endless recursion. The reference stays valid while that recursion adds entries,
    // because unordered_map does not move its elements.
    std::shared_ptr<Object>& twin = sharedTwins[&original];
    if (!twin) {
        const ClassType& type = ClassOf(original);
        twin = type.CreateShared();
        Pair(original, *twin);
        CopyFields(type, AddressOf(original), AddressOf(*twin));
    }
    return twin;
}

void Cloner::Copy(const ValueType& type, const void* from, void* to) {
    switch (type.kind) {
        case ValueType::Kind::Scalar:
            return type.As<ScalarType>().Copy(from, to);
        case ValueType::Kind::Class:
            return CopyFields(type.As<ClassType>(), from, to);
        case ValueType::Kind::List:
            return CopyList(type.As<ListType>(), from, to);
        case ValueType::Kind::Map:
            return CopyMap(type.As<MapType>(), from, to);
        case ValueType::Kind::Event:
            return CopyActions(type.As<EventType>(), from, to);
        case ValueType::Kind::Reference: {
            const auto& reference = type.As<ReferenceType>();
            reference.Set(to, TwinOf(reference.Get(from)));
            return;
        }
        case ValueType::Kind::Pointer: {
            const auto& pointer = type.As<PointerType>();
            const Object* original = pointer.Get(from);
            pointer.Set(to, original ? CopyShared(*original) : nullptr);
            return;
        }
        case ValueType::Kind::Optional: {
            const auto& optional = type.As<OptionalType>();
            const void* item = optional.Get(from);
            return item ? Copy(optional.Item(), item, optional.Emplace(to)) : optional.Reset(to);
        }
    }
}

void Cloner::CopyList(const ListType& type, const void* from, void* to) {
    // Drops what the target's constructor put there: two default items and three copied ones must
    // give three, not five.
    type.Clear(to);
    type.ForEach(from, [&](const void* item) { type.Append(to, [&](void* copy) { Copy(type.Item(), item, copy); }); });
}

void Cloner::CopyMap(const MapType& type, const void* from, void* to) {
    type.Clear(to);
    type.ForEach(from, [&](const void* key, const void* item) {
        type.Insert(to, [&](void* keyCopy, void* itemCopy) {
            Copy(type.Key(), key, keyCopy);
            Copy(type.Item(), item, itemCopy);
        });
    });
}

void Cloner::CopyActions(const EventType& type, const void* from, void* to) {
    AuthoredActions& copy = type.Actions(to);
    copy = type.Actions(const_cast<void*>(from));
    // After the assignment the calls still name the original receivers, so each one that has a
    // twin is redirected to it.
    for (AuthoredActions::Call& call : copy.authoredCalls) {
        call.receiver = TwinOf(call.receiver.Get());
    }
}

// Null comes back as null: Pair takes references, so null is never a key.
Object* Cloner::TwinOf(Object* original) const {
    const auto found = twins.find(original);
    return found == twins.end() ? original : found->second;
}

}  // namespace engine
