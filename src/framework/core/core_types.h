/*
 * Forward-declares the registry in its own namespace, engine, for the reference parameter.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace Zanvo {

void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace Zanvo
