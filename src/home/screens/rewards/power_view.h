#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Shows the damage a second of the tank on the home screen, with what its equipment adds.
class PowerView : public GameBehaviour {
public:
    static void Describe(Type<PowerView>& type);

    void PowerViewUpdate();

private:
    Ref<ui::Text> Power;
};

}  // namespace fendrake
