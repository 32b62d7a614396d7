#include "app/reflection/type_extend.h"

namespace fendrake::TypeExtend {
namespace {

bool Carries(const ClassType* type, const std::type_info& attribute) {
    const auto matches = [&](const std::any& one) { return one.type() == attribute; };
    return type && (std::ranges::any_of(type->attributes, matches) || Carries(type->base, attribute));
}

void CopyUnlessNull(const ValueType& type, const void* from, void* to) {
    if (type.kind == ValueType::Kind::Scalar) {
        type.As<ScalarType>().Copy(from, to);
    } else if (type.kind == ValueType::Kind::Reference) {
        if (Object* target = type.As<ReferenceType>().Get(from)) {
            type.As<ReferenceType>().Set(to, target);
        }
    } else if (type.kind == ValueType::Kind::Optional) {
        const auto& optional = type.As<OptionalType>();
        if (const void* value = optional.Get(from)) {
            CopyUnlessNull(optional.Item(), value, optional.Emplace(to));
        }
    } else if (type.kind == ValueType::Kind::List) {
        const auto& list = type.As<ListType>();
        list.Clear(to);
        list.ForEach(from, [&](const void* item) {
            list.Append(to, [&](void* copy) { CopyUnlessNull(list.Item(), item, copy); });
        });
    } else {
        throw std::invalid_argument("only plain values, references and lists of them can be overridden");
    }
}

}  // namespace

std::vector<const ClassType*> GetTypesIsDefined(const std::type_info& attribute) {
    std::vector<const ClassType*> found = TypeRegistry::Current().All();
    std::erase_if(found, [&](const ClassType* type) { return !Carries(type, attribute); });
    return found;
}

void OverrideValue(const Object& oldObj, Object& newObj) {
    for (const FieldInfo& field : ClassOf(newObj).fields) {
        const FieldInfo* source = ClassOf(oldObj).FindField(field.name);
        if (source && source->type().id == field.type().id) {
            CopyUnlessNull(field.type(), source->In(AddressOf(oldObj)), field.In(AddressOf(newObj)));
        }
    }
}

}  // namespace fendrake::TypeExtend
