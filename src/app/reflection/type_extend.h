#pragma once

#include "app/app.h"
#include "engine/reflect/type_registry.h"

/// Questions about the registered classes, answered in the order of their registration.
namespace fendrake::TypeExtend {

/// Those that can be made.
inline std::vector<const ClassType*> GetSubTypes(const ClassType& base) {
    return TypeRegistry::Current().Subclasses(base.id);
}

template <class Base>
std::vector<const ClassType*> GetSubTypes() {
    return TypeRegistry::Current().Subclasses(typeid(Base));
}

/// Those that carry the attribute, or have a base that does.
std::vector<const ClassType*> GetTypesIsDefined(const std::type_info& attribute);

/// Null when there is none.
inline const ClassType* GetTypeByName(std::string_view name) {
    return TypeRegistry::Current().Find(name);
}

/// Copies every field that the two have under one name and type, unless the old one is null. What the field owns
/// (a list, a map, a structure, a shared object) is copied rather than shared.
void OverrideValue(const Object& oldObj, Object& newObj);

}  // namespace fendrake::TypeExtend
