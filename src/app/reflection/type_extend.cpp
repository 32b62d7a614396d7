/*
 * Searches the registered classes by attribute, and carries field values over from one object to
 * another. Both work on the registered descriptions, so the two objects need not be of the same
 * class.
 */
#include "app/reflection/type_extend.h"

#include "engine/reflect/cloner.h"

namespace fendrake::TypeExtend {
namespace {

bool Carries(const ClassType* type, const std::type_info& attribute) {
    const auto matches = [&](const std::any& one) { return one.type() == attribute; };
    // Climbs the bases until one matches; the null base at the top ends the recursion with false.
    // Attribute types are compared exactly, without regard to inheritance.
    return type && (std::ranges::any_of(type->attributes, matches) || Carries(type->base, attribute));
}

bool IsNull(const ValueType& type, const void* value) {
    switch (type.kind) {
        case ValueType::Kind::Reference:
            return !type.As<ReferenceType>().Get(value);
        case ValueType::Kind::Pointer:
            return !type.As<PointerType>().Get(value);
        case ValueType::Kind::Optional:
            return !type.As<OptionalType>().Get(value);
        default:
            // The other kinds are held by value and have no null state.
            return false;
    }
}

}  // namespace

std::vector<const ClassType*> GetTypesIsDefined(const std::type_info& attribute) {
    std::vector<const ClassType*> found = TypeRegistry::Current().All();
    std::erase_if(found, [&](const ClassType* type) { return !Carries(type, attribute); });
    return found;
}

void OverrideValue(const Object& oldObj, Object& newObj) {
    Cloner cloner;
    // The new object's class decides what is copied; a field that only the old one has is passed
    // over.
    for (const FieldInfo& field : ClassOf(newObj).fields) {
        const FieldInfo* source = ClassOf(oldObj).FindField(field.name);
        const void* from = source ? source->In(AddressOf(oldObj)) : nullptr;
        // The order matters: IsNull reads the old value through the new field's type, which is
        // right only once the two type ids are known to match. A field that was an int and is now
        // a float keeps its new value.
        if (source && source->type().id == field.type().id && !IsNull(field.type(), from)) {
            cloner.Copy(field.type(), from, field.In(AddressOf(newObj)));
        }
    }
}

}  // namespace fendrake::TypeExtend
