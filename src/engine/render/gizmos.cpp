#include "engine/render/gizmos.h"

#include "engine/render/texture_pages.h"
#include "engine/scene/scene.h"

namespace engine {

void Gizmos::DrawLine(Vec3 from, Vec3 to) const {
    const Vec2 way = Normalized(Vec2(to - from));
    const Vec2 side = Vec2(-way.y, way.x) / painter.PixelScale();
    const Painter::Corner corners[] = {{Vec2(from) - side, {0, 0}, color},
                                       {Vec2(to) - side, {1, 0}, color},
                                       {Vec2(to) + side, {1, 1}, color},
                                       {Vec2(from) + side, {0, 1}, color}};
    painter.DrawPolygon(painter.Picture(nullptr, {1, 1}), corners, Material::Plain);
}

void GizmoView::Draw(Painter& painter) {
    painter.SetTransform(Mat4(1));
    for (const Ref<GizmoSource>& source : Scene::FindComponents<GizmoSource>()) {
        Gizmos gizmos(painter);
        source->OnDrawGizmos(gizmos);
    }
}

}  // namespace engine
