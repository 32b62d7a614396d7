/*
 * Draws a text at its object's place in the world, handing the block its current fields at each
 * draw so that a change needs no notice.
 */
#include "engine/text/world_text.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {

void WorldText::Describe(Type<WorldText>& type) {
    type.Extends<TintedRenderer>().Field("text", &WorldText::text).Field("box", &WorldText::box);
    DescribeStyle(type);
}

void WorldText::Draw(Painter& painter) {
    block.Set(text, *this, box);
    // The block works in canvas pixels, so its matrix is shrunk by kPixelsPerUnit to match world
    // units.
    painter.SetTransform(glm::scale(Owner().WorldMatrix(), Vec3(1 / kPixelsPerUnit)));
    block.Draw(painter, {}, {color, shader});
}

}  // namespace engine
