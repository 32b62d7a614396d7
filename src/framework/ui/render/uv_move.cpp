#include "framework/ui/render/uv_move.h"

#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace Zanvo {

void UVMove::Describe(Type<UVMove>& type) {
    type.Extends<Component>().Field("speed", &UVMove::speed).Field("renderer", &UVMove::renderer);
}

void UVMove::OnCreate() {
    if (!renderer) {
        renderer = GetComponent<SpriteRenderer>();
    }
}

void UVMove::Update() {
    offset += speed * Time::Delta();
    if (renderer) {
        renderer->textureOffset = offset;
    }
}

}  // namespace Zanvo
