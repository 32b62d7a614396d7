/*
 * Looks up a field or an action in the object's class description and then applies it to that
 * object; the typed templates build on these two lookups.
 */
#include "framework/core/reflection/member_access.h"

#include "engine/core/type_name.h"

namespace Zanvo::ObjectExtension {

void* FindField(const Object& obj, std::string_view fieldName, const std::type_info& wanted) {
    const FieldInfo* field = ClassOf(obj).FindField(fieldName);
    if (!field) {
        return nullptr;
    }
    // The type must match exactly, since the caller casts the returned pointer without converting:
    // asking for an int field as float throws.
    if (field->type().id != wanted) {
        throw std::invalid_argument(fmt::format("{}.{} is no {}", ClassOf(obj).name, fieldName, ShortName(wanted)));
    }
    return field->In(AddressOf(const_cast<Object&>(obj)));
}

std::any InvokeMethod(Object& obj, std::string_view methodName, Arguments param) {
    const Method* method = ClassOf(obj).FindAction(methodName);
    return method ? method->Invoke(obj, param) : std::any();
}

}  // namespace Zanvo::ObjectExtension
