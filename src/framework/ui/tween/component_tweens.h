#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/tween/queue_tweens.h"
#include "framework/ui/tween/tween_family.h"

// Tweens of a widget, a colour or a sound. Each Begin plays from the present value, and adds the component to be
// tweened if the object lacks it.
namespace Zanvo {

class TweenAlpha : public TweenFloatBase<ui::Image> {
public:
    static TweenAlpha& Begin(SceneObject& go, float to, float duration);

private:
    bool RequiresBound() const override { return true; }
    float Read(ui::Image& image) const override { return image.color.a; }
    void Write(ui::Image& image, float value) override { image.color.a = value; }
};

class TweenCanvasGroupAlpha : public TweenFloatBase<ui::CanvasGroup> {
public:
    static TweenCanvasGroupAlpha& Begin(TweenCanvasGroupAlpha& tween, SceneObject& go, float to, float duration,
                                        const engine::Curve& curve = {});
    /// Adds a tween, and destroys it after the run.
    static TweenCanvasGroupAlpha& Begin(SceneObject& go, float to, float duration, const engine::Curve& curve = {});

private:
    bool RequiresBound() const override { return true; }
    float Read(ui::CanvasGroup& group) const override { return group.alpha; }
    void Write(ui::CanvasGroup& group, float value) override { group.alpha = value; }
};

class TweenScrollbar : public TweenFloatBase<ui::Scrollbar> {
public:
    static TweenScrollbar& Begin(SceneObject& go, float to, float duration);

private:
    bool RequiresBound() const override { return true; }
    float Read(ui::Scrollbar& bar) const override { return bar.Value(); }
    void Write(ui::Scrollbar& bar, float value) override { bar.SetValue(value); }
};

class TweenSlider : public TweenFloatBase<ui::Slider> {
public:
    static TweenSlider& Begin(SceneObject& go, float to, float duration);

private:
    bool RequiresBound() const override { return true; }
    float Read(ui::Slider& slider) const override { return slider.Value(); }
    void Write(ui::Slider& slider, float value) override { slider.SetValue(value); }
};

class TweenVolume : public TweenFloatBase<AudioSource> {
public:
    static TweenVolume& Begin(SceneObject& go, float to, float duration);

private:
    bool RequiresBound() const override { return true; }
    float Read(AudioSource& source) const override { return source.Volume(); }
    void Write(AudioSource& source, float value) override { source.SetVolume(value); }
};

/// A typewriter: its value is the share of the text's characters that shows. The text itself stays whole.
class TweenText : public TweenFloatBase<ui::Text> {
public:
    void SetNowFrom() override {}
    void SetNowTo() override {}
    void SetFromNow() override {}
    void SetToNow() override {}
    void OnLoaded() override;

private:
    bool RequiresBound() const override { return true; }
    float Read(ui::Text& text) const override;
    void Write(ui::Text& text, float share) override;
};

/// Binds a colour tween to the target's graphic, or else to its sprite or world text.
template <class Base>
class TintTween : public Base {
private:
    Ref<engine::Component> FindComponent(SceneObject& object) const override {
        const Ref<engine::Component> graphic = object.GetComponent<ui::Graphic>();
        return graphic ? graphic : Ref<engine::Component>(object.GetComponent<TintedRenderer>());
    }
    Color Read(engine::Component& tinted) const override { return dynamic_cast<Tintable&>(tinted).GetColor(); }
    void Write(engine::Component& tinted, Color value) override { dynamic_cast<Tintable&>(tinted).SetColor(value); }
};

class TweenColor : public TintTween<TweenColorBase<Component>> {
public:
    void Reset() override;
};

class TweenQueueColor : public TintTween<TweenQueueColorBase<Component>> {};

NAMED_ENUM(ColorBlockType, NormalColor, DisabledColor, HighlightedColor, PressedColor);

/// Tweens the colour that a control has in one of its states.
class TweenColorBlock : public TweenColorBase<ui::Selectable> {
public:
    static void Describe(Type<TweenColorBlock>& type);

    Zanvo::ColorBlockType ColorBlockType = Zanvo::ColorBlockType::NormalColor;

private:
    Color Read(ui::Selectable& control) const override;
    void Write(ui::Selectable& control, Color value) override;
};

namespace Tween {

inline constexpr Family<TweenAlpha> Alpha;
inline constexpr Family<TweenCanvasGroupAlpha> CanvasAlpha;
inline constexpr Family<TweenScrollbar> Scrollbar;
inline constexpr Family<TweenSlider> Slider;
inline constexpr Family<TweenVolume> Volume;
inline constexpr Family<TweenText> Text;
/// Its target is any Tintable component.
inline constexpr Family<TweenColor> Color;

}  // namespace Tween
}  // namespace Zanvo
