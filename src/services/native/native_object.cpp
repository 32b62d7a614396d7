/*
 * Keeps the engine's table of platform classes and finds classes, methods and fields by name, with
 * a NativeError for a name that isn't there.
 */
#include "services/native/native_object.h"

#include <fmt/format.h>

#include "engine/core/per_engine.h"

namespace Zanvo {
namespace {

// Returns a reference to the stored entry, which is what lets callers of Field assign to it.
template <class Table>
auto& Require(Table& table, std::string_view kind, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw NativeError(fmt::format("the platform has no {} '{}'", kind, name));
    }
    return found->second;
}

StringMap<NativeRef>& Classes() {
    return PerEngine<StringMap<NativeRef>>();
}

}  // namespace

// The new class starts with empty tables for the caller to fill. Whoever already holds a replaced
// class keeps the old object; only later lookups find the new one.
NativeRef NativeObject::DefineClass(const std::string& name) {
    return Classes()[name] = std::make_shared<NativeObject>();
}

NativeRef NativeObject::FindClass(std::string_view name) {
    return Require(Classes(), "class", name);
}

NativeValue NativeObject::Call(std::string_view method, const NativeArguments& arguments) const {
    return Require(methods, "method", method)(arguments);
}

NativeValue& NativeObject::Field(std::string_view name) {
    return Require(fields, "field", name);
}

}  // namespace Zanvo
