#pragma once

#include "app/app.h"
#include "engine/reflect/action_event.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// A bar made of several images, which fill one after the other.
class SliderGroup : public Component {
public:
    static void Describe(Type<SliderGroup>& type);

    /// 0..1.
    float value = 0;
    std::vector<Ref<ui::Image>> Childs;

private:
    void Update() override;
};

/// Fills its object's image as far as a slider stands.
class SliderItem : public Component {
public:
    static void Describe(Type<SliderItem>& type);

    Ref<ui::Slider> slider;

private:
    void OnCreate() override;
    void Fill(float amount);
};

/// A value and its event, for templates to wire up.
class SliderController : public Component {
public:
    static void Describe(Type<SliderController>& type);

    float Value = 0;
    ActionEvent<float> onValueChanged;
};

}  // namespace fendrake
