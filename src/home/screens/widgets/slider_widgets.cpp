/*
 * Drives image fills from a number: a group shares its value out over several images each frame,
 * while a single item follows a slider's event.
 */
#include "home/screens/widgets/slider_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace fendrake {

void SliderGroup::Describe(Type<SliderGroup>& type) {
    type.Extends<Component>().Field("value", &SliderGroup::value).Field("Childs", &SliderGroup::Childs);
}

void SliderGroup::Update() {
    float imagesToFill = value * static_cast<float>(Childs.size());
    for (const Ref<ui::Image>& image : Childs) {
        // Each image takes up to 1 of what is left. A value of 0.5 over three images starts at 1.5
        // and fills them 1, 0.5 and 0.
        image->fillAmount = Clamp01(imagesToFill--);
    }
}

void SliderItem::Describe(Type<SliderItem>& type) {
    type.Extends<Component>().Field("slider", &SliderItem::slider);
}

void SliderItem::OnCreate() {
    if (slider) {
        // Takes the present value at once, since the event tells only of later changes.
        Fill(slider->Value());
        slider->onValueChanged += {this, &SliderItem::Fill};
    }
}

void SliderItem::Fill(float amount) {
    GetComponent<ui::Image>()->fillAmount = amount;
}

void SliderController::Describe(Type<SliderController>& type) {
    type.Extends<Component>().Field("Value", &SliderController::Value);
    type.Field("onValueChanged", &SliderController::onValueChanged);
}

}  // namespace fendrake
