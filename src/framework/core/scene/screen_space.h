#pragma once

#include "engine/render/camera.h"
#include "framework/framework.h"

namespace Zanvo {

/// The part of the world that the screen shows, as a rectangle centred on the origin. It is measured on first use, and
/// after that only when asked. Screen fractions count from the top left corner, rightwards and downwards. Not to be
/// confused with engine::ui's screen-space helpers, which convert screen pixels for any one object through whichever
/// camera shows it: this is the one field that a chosen camera shows, at the design ratio.
class ScreenSpace : public Component {
public:
    /// Height to width.
    static constexpr float kDesignRadio = 16.0f / 9;

    static Ref<Camera> ScreenCamera();
    static void SetCamera(Ref<Camera> camera);
    /// While locked, as at first, the height follows from the width by kDesignRadio whatever the screen's shape.
    static bool LockRadio();
    static void SetLockRadio(bool lock);
    /// Measures again, by the main camera if none is set. With no camera at all the edges stay as they are.
    static void UpdateScreenParam();

    static float WorldSpaceRightX();
    static float WorldSpaceTopY();
    static float WorldSpaceLeftX() { return -WorldSpaceRightX(); }
    static float WorldSpaceBottomY() { return -WorldSpaceTopY(); }
    static Vec3 WorldSpaceLeftTop() { return {WorldSpaceLeftX(), WorldSpaceTopY(), 0}; }
    static Vec3 WorldSpaceRightTop() { return {WorldSpaceRightX(), WorldSpaceTopY(), 0}; }
    static Vec3 WorldSpaceLeftBottom() { return {WorldSpaceLeftX(), WorldSpaceBottomY(), 0}; }
    static Vec3 WorldSpaceRightBottom() { return {WorldSpaceRightX(), WorldSpaceBottomY(), 0}; }
    static Vec3 WorldSpaceCenter() { return {}; }
    static float WorldSpaceWidth() { return 2 * WorldSpaceRightX(); }
    static float WorldSpaceHeight() { return 2 * WorldSpaceTopY(); }
    static Vec2 WorldSpaceSize() { return {WorldSpaceWidth(), WorldSpaceHeight()}; }

    /// Not the screen itself: a rectangle of its size that stands on its top edge.
    static Rect WorldSpaceRect();
    /// Whether the point lies in WorldSpaceRect, grown by `offset` leftwards and downwards.
    static bool WorldSpcaeContains(Vec2 pos, float offset = 0);

    static Vec3 ScreenToWorldByMinMax(Vec2 screenPos, float min = -1, float max = 1, bool clamp = false);
    static Vec3 ScreenToWorld(Vec2 screenPos, bool clamp = false);
    static Vec3 ScreenToWorldByZeroOne(Vec2 screenPos, bool clamp = false);
    static Vec3 ScreenToWorldByMinMax(float x, float y, float min = -1, float max = 1, bool clamp = false) {
        return ScreenToWorldByMinMax(Vec2{x, y}, min, max, clamp);
    }
    static Vec3 ScreenToWorld(float x, float y, bool clamp = false) { return ScreenToWorld(Vec2{x, y}, clamp); }
    static Vec3 ScreenToWorldByZeroOne(float x, float y, bool clamp = false) {
        return ScreenToWorldByZeroOne(Vec2{x, y}, clamp);
    }

    static Vec2 WorldToScreenByMinMax(Vec2 worldPos, float min = -1, float max = 1, bool clamp = false);
    static Vec2 WorldToScreen(Vec2 worldPos, bool clamp = false);
    static Vec2 WorldToScreenByZeroOne(Vec2 worldPos, bool clamp = false);
    static Vec2 WorldToScreenByMinMax(float x, float y, float min = -1, float max = 1, bool clamp = false) {
        return WorldToScreenByMinMax(Vec2{x, y}, min, max, clamp);
    }
    static Vec2 WorldToScreen(float x, float y, bool clamp = false) { return WorldToScreen(Vec2{x, y}, clamp); }
    static Vec2 WorldToScreenByZeroOne(float x, float y, bool clamp = false) {
        return WorldToScreenByZeroOne(Vec2{x, y}, clamp);
    }
};

/// Marks an object that is placed by ScreenSpace.
class ScreenSpaceHelper : public Component {};

}  // namespace Zanvo
