#include "host/types.h"

#include "engine/reflect/type_registry.h"

namespace fendrake {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace fendrake
