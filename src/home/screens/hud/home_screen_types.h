#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

/// The shop floor, the table and the frame round them.
void RegisterHomeScreenTypes(TypeRegistry& registry);

}  // namespace fendrake
