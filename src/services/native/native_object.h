#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <variant>

#include "engine/core/strings.h"
#include "framework/framework.h"

namespace Zanvo {

class NativeObject;

using NativeRef = std::shared_ptr<NativeObject>;
using NativeValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, NativeRef>;
using NativeArguments = std::vector<NativeValue>;

/// There is no class, method or field of that name.
class NativeError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An object on the platform's side, known only by the names of its methods and fields. A class is one too, and holds
/// the static ones. A plugin fills in the tables; the game calls through them.
class NativeObject {
public:
    using Method = std::function<NativeValue(const NativeArguments&)>;

    /// Makes a class known for this run, in place of any of that name.
    static NativeRef DefineClass(const std::string& name);
    static NativeRef FindClass(std::string_view name);

    NativeValue Call(std::string_view method, const NativeArguments& arguments = {}) const;
    NativeValue& Field(std::string_view name);

    StringMap<Method> methods;
    StringMap<NativeValue> fields;
};

}  // namespace Zanvo
