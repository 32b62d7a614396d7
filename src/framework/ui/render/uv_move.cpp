/*
 * Adds speed times frame time to a running offset in each update and writes it to the material
 * that Target picks.
 */
#include "framework/ui/render/uv_move.h"

#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace Zanvo {

void UVMove::Describe(Type<UVMove>& type) {
    type.Extends<Component>().Field("speed", &UVMove::speed).Field("propertyName", &UVMove::propertyName);
    type.Field("renderer", &UVMove::renderer).Field("sharedMaterial", &UVMove::sharedMaterial);
}

void UVMove::OnCreate() {
    if (!renderer) {
        renderer = GetComponent<SpriteRenderer>();
    }
}

void UVMove::Update() {
    // The sum runs on without a renderer, and the picture jumps to it once one is set.
    offset += speed * Time::Delta();
    if (renderer) {
        Target().SetTextureOffset(propertyName, offset);
    }
}

// Reads the renderer without a check, so callers test it first.
Material& UVMove::Target() const {
    return sharedMaterial && renderer->sharedMaterial ? *renderer->sharedMaterial : renderer->GetMaterial();
}

}  // namespace Zanvo
