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
    /// What its burst is coloured with.
    Color BurstColor() const;

    /// Carries the collider, so that a feature can resize it.
    Ref<SceneObject> ColliderTrans;
    Ref<WorldText> Text;
    Ref<SpriteRenderer> Sprite;
    Ref<engine::Sprite> OriginalAvatar;
    Color TargetColor;

protected:
    void Update() override;
    void OnDisable() override;

    virtual bool EnableChangeColor() const;
    void ApplyScale();

private:
    void EaseColor();

    int shownHp = -1;
    std::optional<float> pulseTime;
};

/// A boss keeps its own colours, and leaves its number to a `BossHealthLabel`.
class BossModel : public EnemyModel {
public:
    void SetRender() override { ApplyScale(); }

private:
    bool EnableChangeColor() const override { return false; }
};

/// Shows a boss's hit points on its body, written as a ball's are.
class BossHealthLabel : public Component {
public:
    static void Describe(Type<BossHealthLabel>& type);

private:
    void LateUpdate() override;

    Ref<WorldText> text;
    int shownHp = -1;
};

}  // namespace fendrake::Volleron
