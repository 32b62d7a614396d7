#pragma once

#include "engine/reflect/type.h"
#include "framework/framework.h"

namespace Zanvo {

struct TweenShakeArgs {
    static void Describe(Type<TweenShakeArgs>& type) {
        type.Field("ShakePos", &TweenShakeArgs::ShakePos).Field("PowerPos", &TweenShakeArgs::PowerPos);
        type.Field("ShakeRot", &TweenShakeArgs::ShakeRot).Field("PowerRot", &TweenShakeArgs::PowerRot);
        type.Field("Count", &TweenShakeArgs::Count);
    }

    TweenShakeArgs() = default;
    TweenShakeArgs(Vec3 powerPos, Vec3 powerRot, int count) : PowerPos(powerPos), PowerRot(powerRot), Count(count) {}

    bool ShakePos = true;
    /// The widest swing along each axis, in world units.
    Vec3 PowerPos{1, 1, 1};
    bool ShakeRot = true;
    /// In degrees.
    Vec3 PowerRot{};
    /// Half swings in one run.
    int Count = 3;
};

}  // namespace Zanvo
