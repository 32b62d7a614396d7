#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace Zanvo {

/// The interface toolkit's components and assets, beside the tweens.
void RegisterUITypes(TypeRegistry& registry);

}  // namespace Zanvo
