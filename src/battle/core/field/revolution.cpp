/*
 * Puts the orbiting object in place before starting the inherited orbit, and does neither unless
 * both target and self are set.
 */
#include "battle/core/field/revolution.h"

#include "app/app_hooks.h"

namespace fendrake::Volleron {

void Revolution::Describe(Type<Revolution>& type) {
    type.Extends<Zanvo::Revolution>();
}

void Revolution::Start() {
    if (revolutionTarget && revolutionSelf) {
        revolutionSelf->SetLocalPosition({0, 0.1f, AppHooks::Current().isBattleOpen() ? -0.3f : -0.6f});
        Init();
    }
}

}  // namespace fendrake::Volleron
