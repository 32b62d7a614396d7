#include "framework/ui/tween/component_tweens.h"

#include "framework/ui/tween/tween_starters.h"

namespace Zanvo {
namespace {

using namespace TweenStarters;

/// For the properties that run from 0 to 1.
template <class T>
T& PlayToFraction(T& tween, SceneObject& go, float to, float duration, const Curve& curve = {}) {
    GetOrAdd<typename T::Bound>(go);
    return PlayTo(tween, go, Clamp01(to), duration, curve);
}

Color* ColorOfState(ui::ColorBlock& colors, ColorBlockType state) {
    switch (state) {
        case ColorBlockType::NormalColor:
            return &colors.normalColor;
        case ColorBlockType::DisabledColor:
            return &colors.disabledColor;
        case ColorBlockType::HighlightedColor:
            return &colors.highlightedColor;
        case ColorBlockType::PressedColor:
            return &colors.pressedColor;
    }
    return nullptr;
}

}  // namespace

TweenAlpha& TweenAlpha::Begin(SceneObject& go, float to, float duration) {
    return PlayToFraction(GetOrAdd<TweenAlpha>(go), go, to, duration);
}

TweenCanvasGroupAlpha& TweenCanvasGroupAlpha::Begin(TweenCanvasGroupAlpha& tween, SceneObject& go, float to,
                                                    float duration, const engine::Curve& curve) {
    return PlayToFraction(tween, go, to, duration, curve);
}

TweenCanvasGroupAlpha& TweenCanvasGroupAlpha::Begin(SceneObject& go, float to, float duration,
                                                    const engine::Curve& curve) {
    return Begin(AddForOneRun<TweenCanvasGroupAlpha>(go, duration), go, to, duration, curve);
}

TweenScrollbar& TweenScrollbar::Begin(SceneObject& go, float to, float duration) {
    return PlayToFraction(GetOrAdd<TweenScrollbar>(go), go, to, duration);
}

TweenSlider& TweenSlider::Begin(SceneObject& go, float to, float duration) {
    const ui::Slider& slider = GetOrAdd<ui::Slider>(go);
    return PlayTo(GetOrAdd<TweenSlider>(go), go, Clamp(to, slider.MinValue(), slider.MaxValue()), duration);
}

TweenVolume& TweenVolume::Begin(SceneObject& go, float to, float duration) {
    return PlayToFraction(GetOrAdd<TweenVolume>(go), go, to, duration);
}

void TweenText::OnLoaded() {
    From = Clamp01(From);
    To = Clamp01(To);
}

float TweenText::Read(ui::Text& text) const {
    return InverseLerp(0, static_cast<float>(text.Block().CharacterCount()),
                       static_cast<float>(text.visibleCharacters));
}

void TweenText::Write(ui::Text& text, float share) {
    const auto count = static_cast<float>(text.Block().CharacterCount());
    text.visibleCharacters = share < 1 ? Truncate(count * Clamp01(share)) : std::numeric_limits<int>::max();
}

void TweenColor::Reset() {
    TweenBase::Reset();
    From = Color::White();
    To = Color::White();
}

void TweenColorBlock::Describe(Type<TweenColorBlock>& type) {
    type.Extends<BoundTween>().Field("ColorBlockType", &TweenColorBlock::ColorBlockType);
}

Color TweenColorBlock::Read(ui::Selectable& control) const {
    const Color* color = ColorOfState(control.colors, ColorBlockType);
    return color ? *color : control.colors.normalColor;
}

void TweenColorBlock::Write(ui::Selectable& control, Color value) {
    if (Color* color = ColorOfState(control.colors, ColorBlockType)) {
        *color = value;
    }
}

}  // namespace Zanvo
