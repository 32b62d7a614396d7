#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// An orthographic, upright view of the world, centred on its object. Cameras draw in rising order of depth.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera on an object tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras.
    static std::span<const Ref<Camera>> All();

    /// Of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The part of the world that it shows.
    Rect View() const;

    // A point's z is its distance in front of the camera. The viewport runs from 0 to 1, from the bottom left.
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
    Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

    /// Half the height of the view.
    float orthographicSize = 9.6f;
    LayerMask cullingMask = LayerMask::Everything();
    int depth = 0;
    /// Without one, the camera draws over what those before it drew.
    std::optional<Color> background;
    std::shared_ptr<Texture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
