/*
 * Words the error for a failed conversion; a null object is called "nothing", just like a missing
 * argument.
 */
#include "engine/reflect/argument.h"

#include "engine/core/type_name.h"

namespace engine {

void Argument::ThrowMismatch(const std::type_info& wanted) const {
    const std::string given = IsNothing() ? "nothing" : ShortName(*type);
    throw std::invalid_argument(fmt::format("cannot pass {} as {}", given, ShortName(wanted)));
}

}  // namespace engine
