/*
 * Draws a graphic with its colour multiplied by the caller's tint, letting the mesh effects on the
 * same object change the corners of what it draws.
 */
#include "engine/ui/graphic.h"

namespace engine::ui {

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<Component>().Field("color", &Graphic::color).Field("shader", &Graphic::shader);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Render(Painter& painter, Color tint) {
    if (GetComponent<MeshEffect>()) {
        painter.context.retouch = [this](std::span<Painter::Corner> corners) {
            for (const auto& component : Owner().ComponentList()) {
                if (auto* effect = dynamic_cast<MeshEffect*>(component.get());
                    effect && (effect->IsEnabled() || effect->ShapesWhileDisabled())) {
                    effect->ModifyMesh(corners);
                }
            }
        };
    }
    Draw(painter, {color * tint, shader});
    // The painter outlives this call, so a callback left in place would reshape the corners of a
    // later graphic that has no effects.
    painter.context.retouch = {};
}

}  // namespace engine::ui
