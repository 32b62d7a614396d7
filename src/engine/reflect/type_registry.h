#pragma once

#include "engine/core/per_engine.h"
#include "engine/core/strings.h"
#include "engine/reflect/type.h"

namespace engine {

/// The classes that data files and saves may name, in the order they were added.
class TypeRegistry {
public:
    static TypeRegistry& Current() { return PerEngine<TypeRegistry>(); }

    /// Adds classes under their names without namespaces. Two classes cannot share a name.
    template <class... Classes>
    TypeRegistry& Add() {
        (Add(ClassOf<Classes>(), ClassOf<Classes>().name), ...);
        return *this;
    }

    /// Adds a class whose own name is taken.
    template <class Class>
    TypeRegistry& AddAs(std::string_view name) {
        Add(ClassOf<Class>(), name);
        return *this;
    }

    const ClassType* Find(std::string_view name) const;
    const std::vector<const ClassType*>& All() const { return classes; }
    /// The creatable classes derived from `base`.
    std::vector<const ClassType*> Subclasses(const std::type_info& base) const;

private:
    void Add(const ClassType& type, std::string_view name);

    std::vector<const ClassType*> classes;
    StringMap<const ClassType*> byName;
};

}  // namespace engine
