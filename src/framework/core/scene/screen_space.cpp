/*
 * Converts between screen positions in a chosen range and world positions, using the measured
 * extent of a camera's view. The camera, the ratio lock and the measured right and top edges sit
 * in the Extent that PerEngine hands out. They are measured on construction and again by
 * SetCamera, SetLockRadio and UpdateScreenParam, so after a change of screen size or camera view,
 * call UpdateScreenParam.
 */
#include "framework/core/scene/screen_space.h"

#include "engine/core/per_engine.h"
#include "engine/render/screen.h"

namespace Zanvo {
namespace {

struct Extent {
    Extent() { Measure(); }

    void Measure() {
        // The main camera is taken only while none is held; once taken it stays, even if another
        // becomes the main one.
        camera = camera ? camera : Camera::Main();
        // Without a camera the earlier extents remain, which are 0 at first.
        if (camera) {
            const float viewTop = camera->ViewportToWorld({1, 1, 0}).y;
            right = viewTop * (Screen::Size().x / Screen::Size().y);
            // With viewTop 5 on a 1000 by 500 screen, right is 10. Unlocked, top stays 5; locked,
            // it follows from the width as 10 times kDesignRadio.
            top = lockRadio ? right * ScreenSpace::kDesignRadio : viewTop;
        }
    }

    Ref<Camera> camera;
    bool lockRadio = true;
    float right = 0;
    float top = 0;
};

/// From the top left corner to the bottom right one.
Vec2 Diagonal() {
    // The height is negative because screen fractions grow downwards while world y grows upwards.
    return {ScreenSpace::WorldSpaceWidth(), -ScreenSpace::WorldSpaceHeight()};
}

Vec2 ClampIf(bool clamp, Vec2 fraction) {
    return clamp ? glm::clamp(fraction, 0.0f, 1.0f) : fraction;
}

}  // namespace

Ref<Camera> ScreenSpace::ScreenCamera() {
    return PerEngine<Extent>().camera;
}

// The camera is stored before measuring, so the new extents are its own. An empty one makes
// Measure fall back to the main camera.
void ScreenSpace::SetCamera(Ref<Camera> camera) {
    PerEngine<Extent>().camera = camera;
    UpdateScreenParam();
}

bool ScreenSpace::LockRadio() {
    return PerEngine<Extent>().lockRadio;
}

void ScreenSpace::SetLockRadio(bool lock) {
    PerEngine<Extent>().lockRadio = lock;
    UpdateScreenParam();
}

void ScreenSpace::UpdateScreenParam() {
    PerEngine<Extent>().Measure();
}

float ScreenSpace::WorldSpaceRightX() {
    return PerEngine<Extent>().right;
}

float ScreenSpace::WorldSpaceTopY() {
    return PerEngine<Extent>().top;
}

Rect ScreenSpace::WorldSpaceRect() {
    const Vec2 corner = WorldSpaceLeftTop();
    return {corner, corner + WorldSpaceSize()};
}

bool ScreenSpace::WorldSpcaeContains(Vec2 pos, float offset) {
    const Rect band = WorldSpaceRect();
    return Rect{band.min - offset, band.max}.Contains(pos);
}

// Maps the range to a fraction of the diagonal from the left top corner. With range -1 to 1,
// position (0, 0) becomes (0.5, 0.5), the middle of the screen.
Vec3 ScreenSpace::ScreenToWorldByMinMax(Vec2 screenPos, float min, float max, bool clamp) {
    return WorldSpaceLeftTop() + Vec3(ClampIf(clamp, (screenPos - min) / (max - min)) * Diagonal(), 0);
}

Vec3 ScreenSpace::ScreenToWorld(Vec2 screenPos, bool clamp) {
    return ScreenToWorldByMinMax(screenPos, -1, 1, clamp);
}

Vec3 ScreenSpace::ScreenToWorldByZeroOne(Vec2 screenPos, bool clamp) {
    return ScreenToWorldByMinMax(screenPos, 0, 1, clamp);
}

// The inverse of ScreenToWorldByMinMax for the same range. Clamping acts on the fraction before
// scaling, so a clamped result stays between min and max.
Vec2 ScreenSpace::WorldToScreenByMinMax(Vec2 worldPos, float min, float max, bool clamp) {
    return min + (max - min) * ClampIf(clamp, (worldPos - Vec2(WorldSpaceLeftTop())) / Diagonal());
}

Vec2 ScreenSpace::WorldToScreen(Vec2 worldPos, bool clamp) {
    return WorldToScreenByMinMax(worldPos, -1, 1, clamp);
}

Vec2 ScreenSpace::WorldToScreenByZeroOne(Vec2 worldPos, bool clamp) {
    return WorldToScreenByMinMax(worldPos, 0, 1, clamp);
}

}  // namespace Zanvo
