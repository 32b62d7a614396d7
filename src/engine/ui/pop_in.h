#pragma once

#include "engine/scene/component.h"
#include "engine/ui/surroundings.h"

namespace engine::ui {

/// Makes its object spring into view each time it is enabled, in real time. Only the picture moves, so code can read
/// positions, and the player press buttons, from the first frame.
class PopIn : public Component, public Influence {
public:
    static void Describe(Type<PopIn>& type);

    void Restart() { elapsed = 0; }
    void Affect(Surroundings& around) const override;

    float fromScale = 0.7f;
    /// In the object's own pixels.
    Vec2 fromOffset{};
    float duration = 0.24f;
    float delay = 0;

private:
    void OnEnable() override { Restart(); }
    void Update() override;

    float elapsed = 0;
};

}  // namespace engine::ui
