#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// How an image that is only partly shown grows. Radial sweeps clockwise from the top.
NAMED_ENUM(Fill, Horizontal, Vertical, Radial);

/// Shows a sprite over its object's rectangle, sliced if the sprite has a border; without one, a plain colour. An
/// object that was given no size takes the sprite's.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    void SetNativeSize();

    Ref<Sprite> sprite;
    /// Fits the sprite inside the rectangle, and shows nothing while there is no sprite.
    bool preserveAspect = false;
    bool tiled = false;
    /// Of a border's or a tile's pixels.
    float pixelScale = 1;

    /// How much is shown, 0..1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    /// From the right, from the top or anticlockwise.
    bool fillReversed = false;

protected:
    void OnCreate() override;
    void Draw(const Painter& painter, const Paint& paint) override;

private:
    Rect Area() const;
    bool IsSliced() const { return sprite && sprite->border != Vec4{} && !preserveAspect && !tiled; }
    /// The fractions of the area that a straight fill shows.
    Rect FilledPart() const;
    void DrawSector(const Painter& painter, const Rect& area, const Paint& paint) const;
};

/// Shows a texture over its object's rectangle.
class RawImage : public Graphic {
public:
    void SetNativeSize();

    std::shared_ptr<const Texture> texture;

protected:
    void Draw(const Painter& painter, const Paint& paint) override;
};

}  // namespace engine::ui
