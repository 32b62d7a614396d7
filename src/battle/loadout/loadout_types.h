#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

/// The battle progress, the missions, the equipment and the workshop.
void RegisterLoadoutTypes(TypeRegistry& registry);

}  // namespace fendrake
