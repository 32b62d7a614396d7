/*
 * Plays the sound and then runs onClick, for a pointer's click or for a direct call to Press, each
 * behind its own check.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Describe(Type<Button>& type) {
    type.Extends<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) {
        PlayClickSound();
        onClick();
    }
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        PlayClickSound();
        onClick();
    }
}

}  // namespace engine::ui
