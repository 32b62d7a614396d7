/*
 * Declares the function that registers the application layer's types.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterAppTypes(TypeRegistry& registry);

}  // namespace fendrake
