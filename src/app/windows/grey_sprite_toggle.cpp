#include "app/windows/grey_sprite_toggle.h"

#include "engine/ui/image.h"
#include "framework/ui/render/ui_grey.h"

namespace fendrake {

void GreySpriteToggle::Describe(Type<GreySpriteToggle>& type) {
    type.Extends<Component>().Field("image", &GreySpriteToggle::image);
}

void GreySpriteToggle::SetValue(SceneObject& object, bool value) {
    if (object.GetComponent<ui::Image>()) {
        object.GetOrAddComponent<GreySpriteToggle>()->SetValue(value);
    }
}

void GreySpriteToggle::SetValue(bool value) {
    // Looked up here, since a hidden toggle is set before it has been created.
    if (!image) {
        image = GetComponent<ui::Image>();
    }
    if (!std::exchange(_value, value)) {
        material = image->shader;
    }
    Zanvo::UIGrey::SetGreyMaterail(*image, value, material);
}

}  // namespace fendrake
