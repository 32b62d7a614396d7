#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

/// The one list of every class above the engine that data files and saves may name.
void RegisterGameTypes(TypeRegistry& registry);

}  // namespace fendrake
