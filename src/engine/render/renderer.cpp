/*
 * Lists each renderer type's fields on top of its base's, and passes a group's drawing on to the
 * draw order.
 */
#include "engine/render/renderer.h"

#include "engine/core/per_engine.h"
#include "engine/render/draw_order.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Extends<Component>().Field("sortingLayer", &Renderer::sortingLayer);
    type.Field("sortingOrder", &Renderer::sortingOrder).Field("inCanvas", &Renderer::inCanvas);
}

void TintedRenderer::Describe(Type<TintedRenderer>& type) {
    type.Extends<Renderer>().Field("color", &TintedRenderer::color).Field("shader", &TintedRenderer::shader);
}

void SortingGroup::Draw(Painter& painter) {
    // Goes back into the draw order with the owner, which stands for everything the group holds.
    PerEngine<DrawOrder>().DrawGroup(Owner(), painter);
}

}  // namespace engine
