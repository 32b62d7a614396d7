#pragma once

#include "app/windows/view.h"
#include "engine/animation/easing.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Sends pooled copies of a text from one point to another.
class FloatingText : public UIBehaviour {
public:
    static void Describe(Type<FloatingText>& type);

protected:
    ui::Text& Launch(std::string words);

    Ref<SceneObject> textTemplate;
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    float duration = 1;
    EaseType ease = EaseType::Linear;
};

class BubbleText : public FloatingText {
public:
    void ShowText(std::string text, float delay = 0);
};

/// Floats signed amounts of gold.
class FloatingAmount : public FloatingText {
public:
    static void Describe(Type<FloatingAmount>& type);

    virtual void ShowText(double value);

private:
    Color add;
    Color minus;
};

/// Shows each sale at the checkout: coins first, then the amount.
class EarningTextView : public FloatingAmount {
public:
    static void Describe(Type<EarningTextView>& type);

    void OnEarningMoney(double value);
    void ShowText(double value) override;

private:
    Ref<TweenAnimation> tween;
    Ref<Animator> srAnim;
};

/// Shows what one snack has earned, a little out of step with its neighbours.
class PerEarningTextView : public FloatingAmount {
public:
    void OnEarningMoney(double value);

    void Start() override { AddCanvas(Owner(), 1); }
};

}  // namespace fendrake
