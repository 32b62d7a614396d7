#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/framework.h"

namespace Zanvo {

/// Scrolls the tiled picture of a sprite renderer at a steady speed, in scaled time: running water, a moving belt.
class UVMove : public Component {
public:
    static void Describe(Type<UVMove>& type);

    /// Repeats of the picture a second.
    Vec2 speed{};
    /// Without one, the renderer on this object.
    Ref<SpriteRenderer> renderer;

private:
    void OnCreate() override;
    void Update() override;

    /// Not wrapped, so that it can be read back.
    Vec2 offset{};
};

}  // namespace Zanvo
