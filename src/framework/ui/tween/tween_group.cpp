#include "framework/ui/tween/tween_group.h"

#include "engine/core/log.h"

namespace Zanvo {

void TweenGroup::Describe(Type<TweenGroup>& type) {
    type.Extends<TypedTween>();
    type.Field("AutoFindOnAwake", &TweenGroup::AutoFindOnAwake).Field("Tweens", &TweenGroup::Tweens);
}

void TweenGroup::FindTweenComponents() {
    Tweens = GetComponentsInChildren<TweenBase>();
    std::erase(Tweens, this);
}

void TweenGroup::SetValue(float value) {
    // Two groups on one object find each other.
    if (isDriving) {
        return;
    }
    isDriving = true;
    for (std::size_t index = 0; index < Tweens.size(); ++index) {
        if (const Ref<TweenBase> member = Tweens[index]) {
            member->NowFactor = value;
            Guarded([&] { member->TweenUpdate(); });
        }
    }
    isDriving = false;
}

void TweenGroup::Reset() {
    TypedTween::Reset();
    To = 1;
    FindTweenComponents();
}

void TweenGroup::OnCreate() {
    // The group's own first step, which auto-play takes here, comes before it has members: it moves none of them.
    TweenBase::OnCreate();
    if (AutoFindOnAwake) {
        FindTweenComponents();
    }
    for (const Ref<TweenBase>& member : Tweens) {
        if (member) {
            member->IsInGroup = true;
        }
    }
}

}  // namespace Zanvo
