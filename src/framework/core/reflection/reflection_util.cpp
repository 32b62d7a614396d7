/*
 * Answers questions about classes from their descriptions and the type registry, and about running
 * functions from the call stack. The class searches share one filter over the registry and differ
 * only in their test.
 */
#include "framework/core/reflection/reflection_util.h"

#include <execinfo.h>

#include "engine/core/type_name.h"
#include "engine/reflect/type_registry.h"
#include "framework/core/reflection/call_stack.h"

namespace Zanvo::ReflectionUtil {
namespace {

std::vector<const ClassType*> RegisteredWhere(const auto& test) {
    std::vector<const ClassType*> found;
    std::ranges::copy_if(TypeRegistry::Current().All(), std::back_inserter(found), test);
    return found;
}

}  // namespace

std::vector<const StaticField*> GetAllStaticFields(const ClassType& type) {
    // The pointers lead into the type's own attribute list, so they are valid only while that list
    // stays unchanged.
    return GetAttributes<StaticField>(type);
}

std::vector<const StaticMethod*> GetStaticMethods(const ClassType& type) {
    return GetAttributes<StaticMethod>(type);
}

void ThrowNoProperty(const Object& target, std::string_view propertyName) {
    throw std::invalid_argument(fmt::format("{} has no property '{}'", ClassOf(target).name, propertyName));
}

bool IsSubClass(const ClassType& type, const ClassType& baseType) {
    // The test starts at the base, which leaves the class itself out; a class without a base is a
    // subclass of nothing.
    return type.base && type.base->IsA(baseType.id);
}

std::vector<const ClassType*> GetSubClasses(const ClassType& type) {
    return RegisteredWhere([&](const ClassType* candidate) { return IsSubClass(*candidate, type); });
}

std::vector<const ClassType*> GetClassesInNamespace(std::string_view namespcae) {
    return RegisteredWhere(
        [&](const ClassType* candidate) { return FullName(candidate->id).find(namespcae) != std::string::npos; });
}

std::string GetCurrentMethod(std::source_location caller) {
    // The default argument is evaluated where the call is written, so it names the caller and not
    // this function.
    return caller.function_name();
}

[[gnu::noinline]] std::string GetFatherMethod() {
    std::array<void*, 8> frames{};
    backtrace(frames.data(), frames.size());
    // Searched for, since a sanitizer puts frames of its own on top.
    const auto caller = std::find(frames.begin(), frames.end() - 1, __builtin_return_address(0));
    return caller == frames.end() - 1 ? std::string() : FunctionAt(caller[1]);
}

}  // namespace Zanvo::ReflectionUtil
