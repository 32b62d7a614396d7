#pragma once

#include <vector>

#include "engine/reflect/event_key.h"
#include "engine/reflect/method.h"
#include "engine/reflect/value_type.h"

namespace engine {

struct FieldInfo {
    /// `instance` is the address of the whole object: see AddressOf.
    void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* In(const void* instance) const { return static_cast<const char*>(instance) + offset; }

    std::string_view name;
    /// Looked up late, so that a class can have fields of its own type.
    const ValueType& (*type)();
    std::ptrdiff_t offset;
    /// Of a saved member: still read from old saves, but no longer written.
    bool deprecated = false;
    /// Of a saved list of shared objects: it may have empty entries, which are saved and read as such.
    bool hasGaps = false;
};

/// A saved member behind a getter and, unless it is read-only, a setter.
struct PropertyInfo {
    /// `instance` is the address of the whole object: see AddressOf. `read` is given the getter's value.
    void Get(const void* instance, const ValueType::Reader& read) const {
        get(static_cast<const char*>(instance) + offset, read);
    }
    /// `fill` is given a default value, which then goes to the setter. False, and nothing done, when read-only.
    bool Set(void* instance, const ValueType::Filler& fill) const {
        if (!set) {
            return false;
        }
        set(static_cast<char*>(instance) + offset, fill);
        return true;
    }

    std::string_view name;
    const ValueType& (*type)();
    /// Where the class that describes it lies within the whole object.
    std::ptrdiff_t offset = 0;
    Delegate<void(const void* self, const ValueType::Reader& read)> get;
    /// Empty when it cannot be written.
    Delegate<void(void* self, const ValueType::Filler& fill)> set;
};

struct ActionInfo {
    std::string_view name;
    Method method;
};

struct ListenerInfo {
    EventKey key;
    std::string_view name;
    Method method;
    int priority;
};

/// The description of one class, built once by its `Describe`. Each list starts with what the base class has.
class ClassType : public ValueType {
public:
    ClassType(const std::type_info& id, void (*describe)(ClassType&));

    const FieldInfo* FindField(std::string_view fieldName) const;
    const Method* FindAction(std::string_view actionName) const;
    /// The action or handler of that name. Throws unless exactly one method has it.
    const Method& FindMethod(std::string_view methodName) const;
    /// The name that the description gives a method; empty when it names the method nowhere.
    std::string_view NameOf(const Method& method) const;
    /// Whether this is that class, or derives from it.
    bool IsA(const std::type_info& other) const;
    /// What `SavedAs` chose, never the compiler's spelling, so that another build reads the save. Throws without one.
    std::string_view SavedName() const;
    /// Whether a save that records this name holds an instance of this class: its saved name, or the spelling of
    /// builds before it was chosen, blanks aside.
    bool IsSavedAs(std::string_view recorded) const;

    /// A new default instance. Both throw unless the class is a concrete Object; a component cannot be shared.
    std::unique_ptr<Object> Create() const;
    std::shared_ptr<Object> CreateShared() const;
    bool CanCreate() const { return create != nullptr; }

    /// Without namespaces.
    std::string name;
    const ClassType* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<FieldInfo> saved;
    /// Saved after the fields.
    std::vector<PropertyInfo> savedProperties;
    std::vector<ActionInfo> actions;
    std::vector<ListenerInfo> listeners;
    std::vector<std::any> attributes;
    /// Set by `SavedAs`.
    std::string savedName;
    std::string formerSavedName;
    /// The list field that takes the XML children that name no field.
    std::string_view childrenField;
    /// Of a component: which per-frame hooks it overrides.
    unsigned frameHooks = 0;
    /// Counts the classes described before this one, for tables kept by class.
    const std::uint32_t index;

private:
    template <class>
    friend class Type;

    void Inherit(const ClassType& baseClass, std::ptrdiff_t offset);

    Object* (*create)() = nullptr;
    std::shared_ptr<Object> (*createShared)() = nullptr;
};

/// The description of the object's own class; null, or an exception, when that class was never registered or used
/// through ClassOf<T>.
const ClassType* FindClassOf(const Object& object);
const ClassType& ClassOf(const Object& object);

/// The address that field offsets count from.
inline void* AddressOf(Object& object) {
    return dynamic_cast<void*>(&object);
}
inline const void* AddressOf(const Object& object) {
    return dynamic_cast<const void*>(&object);
}

}  // namespace engine
