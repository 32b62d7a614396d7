#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A text in the world, aligned on its object's origin. Its size is in canvas pixels, like a sprite's.
class WorldText : public TintedRenderer, public TextStyle {
public:
    static void Describe(Type<WorldText>& type);

    void Draw(Painter& painter) override;

    std::string text;
    /// The room that it shrinks or wraps to, in canvas pixels; 0 is no limit.
    Vec2 box{};

private:
    TextBlock block;
};

}  // namespace engine
