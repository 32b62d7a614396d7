#pragma once

#include "framework/ui/tween/typed_tween.h"

namespace Zanvo {

/// Hands a number to a callback at every step. It ends by itself once the callback's receiver is gone.
class TweenValue : public TypedTween<float> {
public:
    using Callback = Delegate<void(float)>;

    float Evaluate(float factor) override { return Blend(From, To, factor); }
    void SetValue(float value) override { OnValueCallback(value); }

    Callback OnValueCallback;

private:
    bool IsOrphaned() const override {
        return TweenBase::IsOrphaned() || (!OnValueCallback && OnValueCallback != Callback());
    }

    void Recycle() override {
        TweenBase::Recycle();
        OnValueCallback = {};
    }
};

}  // namespace Zanvo
