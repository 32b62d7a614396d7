/*
 * Declares the one call that registers the link game's types.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterLinkGameTypes(TypeRegistry& registry);

}  // namespace fendrake
