#include "host/types.h"

#include "engine/reflect/type_registry.h"
#include "framework/ui/tween/tween_types.h"

namespace fendrake {

void RegisterGameTypes(TypeRegistry& registry) {
    Zanvo::RegisterTweenTypes(registry);
}

}  // namespace fendrake
