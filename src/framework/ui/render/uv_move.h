#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/framework.h"

namespace Zanvo {

/// Scrolls the tiled picture of a sprite renderer at a steady speed, in scaled time, through the texture offset of its
/// material: running water, a moving belt.
class UVMove : public Component {
public:
    static void Describe(Type<UVMove>& type);

    /// Repeats of the picture a second.
    Vec2 speed{};
    /// The material's offset that it moves.
    std::string propertyName{Material::kMainTex};
    /// Without one, the renderer on this object.
    Ref<SpriteRenderer> renderer;
    /// Moves the material that the renderer shares, and so every renderer that draws with it; otherwise the
    /// renderer's own copy. A renderer without a material is given one of its own either way.
    bool sharedMaterial = true;

private:
    void OnCreate() override;
    void Update() override;

    Material& Target() const;

    /// Not wrapped, so that it can be read back.
    Vec2 offset{};
};

}  // namespace Zanvo
