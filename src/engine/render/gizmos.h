#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws developers' markers, in world coordinates.
class Gizmos {
public:
    explicit Gizmos(const Painter& painter) : painter(painter) {}

    void DrawLine(Vec3 from, Vec3 to) const;
    /// Seen from the front, as the camera shows the world: a box is its rectangle and a sphere its circle.
    void DrawCube(Vec3 center, Vec3 size) const;
    void DrawWireCube(Vec3 center, Vec3 size) const;
    void DrawSphere(Vec3 center, float radius) const;
    void DrawWireSphere(Vec3 center, float radius) const;

    Color color;

private:
    void DrawOutline(std::span<const Vec2> points) const;
    void Fill(std::span<const Vec2> points) const;

    const Painter& painter;
};

/// Implemented by a component that has markers to show.
class GizmoSource {
public:
    virtual void OnDrawGizmos(Gizmos& gizmos) const = 0;

protected:
    ~GizmoSource() = default;
};

/// Shows the markers of the whole scene. Add one to a scene while working on it.
class GizmoView : public Renderer {
public:
    void Draw(Painter& painter) override;
};

}  // namespace engine
