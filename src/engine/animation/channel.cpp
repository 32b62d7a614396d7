/*
 * Maps each Channel to a property of a scene object, so that tweens and clips can treat them all
 * as four numbers. Reading and writing must agree on the layout: channels of a single number are
 * written from x, and vectors fill the numbers from x on. Alpha and Color need a Tintable on the
 * object, which is used without a check for null. The codec turns text from data files into the
 * same four numbers.
 */
#include "engine/animation/channel.h"

#include "engine/core/tintable.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Vec4 ToNumbers(Color color) {
    return {color.r, color.g, color.b, color.a};
}

template <class Vector>
Vector With(Vector vector, int axis, float value) {
    // Works on a copy, so the other axes keep their present values when it is written back.
    vector[axis] = value;
    return vector;
}

}  // namespace

Vec4 ReadChannel(const SceneObject& object, Channel channel) {
    switch (channel) {
        // X can share this, because its number already comes first.
        case Channel::Position:
        case Channel::X:
            return {object.AnchoredPosition(), 0, 0};
        case Channel::Y:
            // Spread over all four numbers, since WriteChannel takes Y from x.
            return Vec4(object.AnchoredPosition().y);
        case Channel::WorldPosition:
            return {object.Position(), 0};
        case Channel::Scale:
        case Channel::ScaleX:
            return {object.LocalScale(), 0};
        case Channel::ScaleY:
            return Vec4(object.LocalScale().y);
        case Channel::Rotation:
            // Brings the angle into -180 to 180: 350 becomes -10, so a turn to 0 goes 10 degrees
            // forward and not 350 back.
            return Vec4(std::remainder(object.LocalEulerAngles().z, 360.0f));
        case Channel::Size:
            return {object.SizeDelta(), 0, 0};
        case Channel::Alpha:
            return Vec4(object.GetComponent<Tintable>()->GetColor().a);
        case Channel::Color:
            return ToNumbers(object.GetComponent<Tintable>()->GetColor());
        case Channel::Active:
            return Vec4(object.IsActiveSelf() ? 1 : 0);
    }
    // Reached only by a value outside the enum.
    return {};
}

void WriteChannel(SceneObject& object, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::Position:
            return object.SetAnchoredPosition(value);
        case Channel::X:
        case Channel::Y:
            // The comparison serves as the axis index: 0 for X, 1 for Y. The other axis is read
            // afresh, so two animations can drive X and Y side by side.
            return object.SetAnchoredPosition(With(object.AnchoredPosition(), channel == Channel::Y, value.x));
        case Channel::WorldPosition:
            return object.SetPosition(value);
        case Channel::Scale:
            // A flat game has no use for a scale along z, and "1.1 0.9" must not squash it to nothing.
            return object.SetLocalScale({value.x, value.y, object.LocalScale().z});
        case Channel::ScaleX:
        case Channel::ScaleY:
            return object.SetLocalScale(With(object.LocalScale(), channel == Channel::ScaleY, value.x));
        case Channel::Rotation:
            // Sets the angles about x and y to 0.
            return object.SetLocalEulerAngles({0, 0, value.x});
        case Channel::Size:
            return object.SetSizeDelta(value);
        case Channel::Alpha:
            // Clamped because an ease that overshoots can lead outside 0 to 1.
            return object.GetComponent<Tintable>()->SetAlpha(Clamp01(value.x));
        case Channel::Color:
            return object.GetComponent<Tintable>()->SetColor({value.r, value.g, value.b, value.a});
        case Channel::Active:
            // Blended values switch at the halfway mark: 0.49 is off, 0.5 is on.
            return object.SetActive(value.x >= 0.5f);
    }
}

bool TextCodec<ChannelValue>::Parse(std::string_view text, ChannelValue& value) {
    Color color;
    Vec3 numbers{};
    // The order decides what a text means: a colour comes first, then a Vec3 with 0 as the fourth
    // number, and only what fits neither is tried as a Vec4.
    if (TextCodec<Color>::Parse(text, color)) {
        value.numbers = ToNumbers(color);
    } else if (TextCodec<Vec3>::Parse(text, numbers)) {
        value.numbers = {numbers, 0};
    } else {
        return TextCodec<Vec4>::Parse(text, value.numbers);
    }
    return true;
}

std::string TextCodec<ChannelValue>::Format(const ChannelValue& value) {
    return TextCodec<Vec4>::Format(value.numbers);
}

}  // namespace engine
