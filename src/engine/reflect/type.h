#pragma once

#include <functional>

#include "engine/reflect/value_models.h"

namespace engine {

/// What a class's `static void Describe(Type<Self>& type)` fills in. That one list serves XML, cloning, table columns,
/// lookup by name and the save. A class that adds nothing to its base needs no Describe. Names must be literals.
template <class T>
class Type {
public:
    /// Takes over the base class's description. Required of any Describe whose class has a base other than Object.
    template <class Base>
    Type& Extends() {
        // Only the distance between the two addresses matters; neither is read.
        const auto* derived = reinterpret_cast<const T*>(alignof(T) << 8);
        const auto* base = static_cast<const Base*>(derived);
        type.Inherit(ClassOf<Base>(), reinterpret_cast<const char*>(base) - reinterpret_cast<const char*>(derived));
        return *this;
    }

    /// A member that data files set and that copies keep.
    template <class Member, class Owner>
    Type& Field(std::string_view name, Member Owner::*member) {
        type.fields.push_back(Locate<Member>(name, member));
        return *this;
    }

    /// A list field whose items may stand directly inside the class's XML element.
    template <class Member, class Owner>
    Type& Children(std::string_view name, Member Owner::*member) {
        type.childrenField = name;
        return Field(name, member);
    }

    /// The name that saves record for this class, which it needs unless it is a plain class; `former` is how builds
    /// before that choice spelled it.
    Type& SavedAs(std::string name, std::string former = {}) {
        type.savedName = std::move(name);
        type.formerSavedName = std::move(former);
        return *this;
    }

    /// A member that goes into the save under `key`.
    template <class Member, class Owner>
    Type& Saved(std::string_view key, Member Owner::*member, bool deprecated = false) {
        type.saved.push_back(Locate<Member>(key, member));
        type.saved.back().deprecated = deprecated;
        return *this;
    }

    /// A saved list of shared objects that may have empty entries.
    template <class Member, class Owner>
    Type& SavedWithGaps(std::string_view key, Member Owner::*member, bool deprecated = false) {
        Saved(key, member, deprecated);
        type.saved.back().hasGaps = true;
        return *this;
    }

    /// A member that goes into the save under `key` through a getter, and comes back through a setter, which takes
    /// the value. Without a setter it is saved but cannot be read back.
    template <class Getter, class Setter = std::nullptr_t>
    Type& SavedProperty(std::string_view key, Getter getter, Setter setter = nullptr) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        PropertyInfo& property = type.savedProperties.emplace_back(PropertyInfo{key, &ValueTypeOf<Value>});
        property.get = [getter](const void* self, const ValueType::Reader& read) {
            const Value& value = std::invoke(getter, *static_cast<const T*>(self));
            read(&value);
        };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.set = [setter](void* self, const ValueType::Filler& fill) {
                Value value{};
                fill(&value);
                std::invoke(setter, *static_cast<T*>(self), std::move(value));
            };
        }
        return *this;
    }

    /// A method that templates, animations and messages can call by name.
    Type& Action(std::string_view name, Method method) {
        type.actions.push_back({name, method});
        return *this;
    }

    /// Any value that says something about the class itself. Subclasses do not inherit it.
    Type& Attribute(std::any attribute) {
        type.attributes.push_back(std::move(attribute));
        return *this;
    }

    /// A handler for the event bus; higher priorities are called first. Under its name the handler can also be found
    /// with FindMethod.
    Type& Listen(EventKey key, std::string_view name, Method method, int priority = 0) {
        type.listeners.push_back({key, name, method, priority});
        return *this;
    }

    template <NamedEnum Enum>
    Type& ListenAll(std::string_view name, Method method, int priority = 0) {
        for (const EnumTable::Entry& entry : EnumTable::Of<Enum>().Entries()) {
            Listen(static_cast<Enum>(entry.value), name, method, priority);
        }
        return *this;
    }

private:
    friend const ClassType& ClassOf<T>();

    explicit Type(ClassType& type) : type(type) {}

    /// In this platform's ABI, a pointer to a data member is that member's offset.
    template <class Member>
    static FieldInfo Locate(std::string_view name, Member T::*member) {
        return {name, &ValueTypeOf<Member>, std::bit_cast<std::ptrdiff_t>(member)};
    }

    template <class Described>
    void Run(void (*describe)(Type<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Extends<Described>();
        }
    }

    static void Build(ClassType& type) {
        constexpr bool isComponent = requires {
            T::template FrameHooksOf<T>();
        };
        if constexpr (isComponent) {
            type.frameHooks = T::template FrameHooksOf<T>();
        }
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            type.create = []() -> Object* { return new T(); };
            if constexpr (!isComponent) {
                type.createShared = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
            }
        }
        Type(type).Run(&T::Describe);
    }

    ClassType& type;
};

template <class T>
const ClassType& ClassOf() {
    static const ClassType type(typeid(T), &Type<T>::Build);
    return type;
}

}  // namespace engine
