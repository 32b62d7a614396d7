/*
 * Declares the call that registers the shop's types.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterShopTypes(TypeRegistry& registry);

}  // namespace fendrake
