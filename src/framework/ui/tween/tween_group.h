#pragma once

#include "framework/ui/tween/typed_tween.h"

namespace Zanvo {

/// Drives other tweens with one timing: its value is their factor. Set To to 1 for them to run their whole way.
class TweenGroup : public TypedTween<float> {
public:
    static void Describe(Type<TweenGroup>& type);

    /// Makes members of all the other tweens on the owner and its active descendants.
    void FindTweenComponents();

    float Evaluate(float factor) override { return Lerp(From, To, factor); }
    void SetValue(float value) override;
    void Reset() override;
    void OnCreate() override;

    bool AutoFindOnAwake = true;
    std::vector<Ref<TweenBase>> Tweens;

private:
    bool isDriving = false;
};

}  // namespace Zanvo
