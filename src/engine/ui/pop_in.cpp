#include "engine/ui/pop_in.h"

#include "engine/animation/easing.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {
namespace {

/// A window's first frame is slow while its pictures are rasterised, and must not use the whole animation up.
constexpr float kLongestStep = 1.0f / 30;
/// The part of the duration after which the object is opaque.
constexpr float kFadeShare = 0.4f;

}  // namespace

void PopIn::Describe(Type<PopIn>& type) {
    type.Extends<Component>().Field("fromScale", &PopIn::fromScale).Field("fromOffset", &PopIn::fromOffset);
    type.Field("duration", &PopIn::duration).Field("delay", &PopIn::delay).Action("Restart", &PopIn::Restart);
}

void PopIn::Affect(Surroundings& around) const {
    if (elapsed >= delay + duration) {
        return;
    }
    const float progress = InverseLerp(delay, delay + duration, elapsed);
    const float remaining = 1 - Ease(EaseType::EaseOutBack, progress);
    around.tint.a *= Clamp01(progress / kFadeShare);
    around.ShowMoved(fromOffset * Vec2(Owner().WorldScale()) * remaining);
    around.ShowScaled(Owner().Position(), LerpUnclamped(1.0f, fromScale, remaining));
}

void PopIn::Update() {
    elapsed = std::min(elapsed + std::min(Time::UnscaledDelta(), kLongestStep), delay + duration);
}

}  // namespace engine::ui
