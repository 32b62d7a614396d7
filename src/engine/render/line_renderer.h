#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A band along a row of points. Its sprite runs along it, stretched once over the whole length or repeated. Its
/// material's "_UvMoveSpeed" adds to its scroll speed, and its "_WaveSpeed" sends a ripple along it that swells and
/// brightens the band.
class LineRenderer : public TintedRenderer, public MaterialUser {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(Painter& painter) override;

    std::vector<Vec3> points;
    /// Otherwise the points are in the owner's space.
    bool worldSpace = true;
    float width = 0.1f;
    /// The width and alpha at the last point, as fractions of those at the first.
    float endWidth = 1;
    float endAlpha = 1;

    Ref<Sprite> sprite;
    /// The length of one repeat of the sprite; 0 stretches it.
    float tileLength = 0;
    /// How far along the sprite the line starts, in repeats.
    float offset = 0;
    /// How fast the sprite runs toward the last point, in repeats a second.
    float scrollSpeed = 0;

private:
    /// From the line's middle to its left edge at that point, for a width of 1.
    Vec2 SideAt(std::size_t index) const;
};

/// A line through where its object has lately been.
class TrailRenderer : public LineRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    TrailRenderer();
    void Clear();

    /// How long a point lasts, in seconds.
    float time = 0.3f;
    float minDistance = 0.1f;
    bool emitting = true;

private:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    /// When each point was laid, the newest first.
    std::vector<float> births;
};

}  // namespace engine
