#pragma once

#include "engine/core/math.h"
#include "framework/framework.h"

namespace Zanvo::AspectRatio {

/// The smallest whole pair in that proportion, to two decimals: (16, 9). Zero when there is no height.
Vec2 GetAspectRatio(Vec2 size);
Vec2 GetAspectRatio(int x, int y);

}  // namespace Zanvo::AspectRatio
