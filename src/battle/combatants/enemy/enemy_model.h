#pragma once

#include "battle/combatants/parts/character_model.h"
#include "engine/render/sprite.h"

namespace fendrake::Volleron {

/// A ball's look: its hit points as a number, and as a hue that rises with the time it takes to shoot them down.
class EnemyModel : public CharacterModel {
public:
    static void Describe(Type<EnemyModel>& type);

    void Init() override;
    void SetRender() override;
    /// Swells for a moment, as from a hit.
    void Pulse() { pulseTime = 0; }
    /// Also when it has no enemy data of its own.
    bool EnableChangeColor() const;

    /// Carries the collider, so that a feature can resize it.
    Ref<SceneObject> ColliderTrans;
    Ref<WorldText> Text;
    Ref<SpriteRenderer> Sprite;
    Ref<engine::Sprite> OriginalAvatar;
    Color TargetColor;

protected:
    void Update() override;
    void OnDisable() override;

    void ApplyScale();
    void UpdatePulse();

private:
    void EaseColor();

    int shownHp = -1;
    std::optional<float> pulseTime;
};

/// A boss keeps its own colours and its label, however it is hit.
class BossModel : public EnemyModel {
public:
    void SetRender() override { ApplyScale(); }

private:
    /// It swells when hit, but its colour stays.
    void Update() override { UpdatePulse(); }
};

}  // namespace fendrake::Volleron
