#pragma once

#include "app/app.h"
#include "engine/ui/image.h"

namespace fendrake::SpriteExtend {

/// Leaves the image as it is when either it or the sprite is missing.
inline void SetSprite(Ref<ui::Image> image, Ref<Sprite> sprite) {
    if (image && sprite) {
        image->sprite = sprite;
    }
}

}  // namespace fendrake::SpriteExtend
