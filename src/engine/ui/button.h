#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

/// A control that does something when it is clicked.
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(PointerEventData& event) override;
    /// What a click does, for a key that stands for the button; nothing while it is out of sight or cannot be used.
    void Press();

    ActionEvent<> onClick;
};

/// Marks a button that the back key stands for, as a dialog's cross.
class BackKeyButton : public Component {};

}  // namespace engine::ui
