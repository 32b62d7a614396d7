/*
 * Declares the call that registers the home types, needing no registry header.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterHomeTypes(TypeRegistry& registry);

}  // namespace fendrake
