/*
 * Declares the one call that registers the reward screens' types.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterRewardWindowTypes(TypeRegistry& registry);

}  // namespace fendrake
