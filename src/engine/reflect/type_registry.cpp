/*
 * Keeps described classes by name for lookup and in a list for searches that follow the order of
 * addition. Adding the same class again under the same name changes nothing, while another class
 * under that name throws and leaves the first in place.
 */
#include "engine/reflect/type_registry.h"

#include "engine/core/type_name.h"

namespace engine {

void TypeRegistry::Add(const ClassType& type, std::string_view name) {
    const auto [entry, isNew] = byName.try_emplace(std::string(name), &type);
    if (isNew) {
        classes.push_back(&type);
    } else if (entry->second != &type) {
        throw std::logic_error(
            fmt::format("{} and {} are both registered as {}", FullName(entry->second->id), FullName(type.id), name));
    }
}

const ClassType* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::vector<const ClassType*> TypeRegistry::Subclasses(const std::type_info& base) const {
    std::vector<const ClassType*> found;
    std::ranges::copy_if(classes, std::back_inserter(found), [&](const ClassType* type) {
        // IsA holds for the base class too, hence the separate test of the id.
        return type->id != base && type->CanCreate() && type->IsA(base);
    });
    return found;
}

}  // namespace engine
