/*
 * Declares the function that registers the gear screens' component types.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterGearTypes(TypeRegistry& registry);

}  // namespace fendrake
