#pragma once

#include "app/scene/game_behaviour.h"

namespace fendrake {

/// Answers the finger on the home screen: a sparkle where it lands, and a trail while it moves.
class InputEffectController : public GameBehaviour {
private:
    void Update() override;
    void OnClick(Vec3 point);
    void OnPress(Vec3 point);
    void EndTrail() { DeSpawn(std::exchange(effect, {})); }

    Vec3 startPos{};
    Ref<SceneObject> effect;
};

/// The effects that fill the whole shop.
class SceneEffectCtrl : public GameBehaviour {
public:
    static void Describe(Type<SceneEffectCtrl>& type);

private:
    void Start() override { OnBuffChange(); }
    void OnBuffChange();
    void OnLinkGameWin();

    Ref<SceneObject> earningBuffEffect;
    Ref<SceneObject> linkGameWinEffect;
};

}  // namespace fendrake
