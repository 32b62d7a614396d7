#pragma once

#include "engine/reflect/text_codec.h"

namespace engine {

class SceneObject;

/// A quality of a scene object that can be animated, as up to four numbers. Position, X and Y count from the anchor;
/// Rotation is the local angle about z; Alpha and Color belong to the object's first Tintable component.
NAMED_ENUM(Channel, Position, X, Y, WorldPosition, Scale, ScaleX, ScaleY, Rotation, Size, Alpha, Color, Active);

Vec4 ReadChannel(const SceneObject& object, Channel channel);
void WriteChannel(SceneObject& object, Channel channel, Vec4 value);

/// A channel's value in a data file: a colour, up to three numbers, or one number for all.
struct ChannelValue {
    Vec4 numbers{};
};

}  // namespace engine

DECLARE_TEXT_CODEC(engine::ChannelValue);
