#pragma once

#include "app/scene/game_behaviour.h"

namespace fendrake {

/// Where the player claims the diamonds that each new day brings: shown while some wait.
class DailyDiamondButton : public GameBehaviour {
public:
    static void Describe(Type<DailyDiamondButton>& type);

private:
    void Start() override;
    void UpdateView();
    void OnClick();

    Ref<SceneObject> button;
};

}  // namespace fendrake
