/*
 * Declares the call that registers the battle screens' component types.
 */
#pragma once

#include "app/app.h"

namespace engine {
class TypeRegistry;
}

namespace fendrake {

void RegisterBattleScreenTypes(TypeRegistry& registry);

}  // namespace fendrake
