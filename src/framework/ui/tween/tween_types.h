/*
 * Declares the one call that registers the tween classes.
 */
#pragma once

#include "framework/framework.h"

namespace engine {
class TypeRegistry;
}

namespace Zanvo {

void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace Zanvo
