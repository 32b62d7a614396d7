#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace Zanvo {

/// The localised components and the developers' tools.
void RegisterDataTypes(TypeRegistry& registry);

}  // namespace Zanvo
