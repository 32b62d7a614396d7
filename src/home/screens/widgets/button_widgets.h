#pragma once

#include "app/scene/game_behaviour.h"
#include "app/windows/grey_sprite_toggle.h"
#include "engine/reflect/action_event.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Gives pointer feedback to something that is no kit button: an animation, and the click.
class ButtonAnimator : public Component,
                       public ui::PointerDownHandler,
                       public ui::PointerUpHandler,
                       public ui::PointerEnterHandler,
                       public ui::PointerExitHandler {
public:
    static void Describe(Type<ButtonAnimator>& type);

    void OnPointerDown(ui::PointerEventData& event) override;
    void OnPointerUp(ui::PointerEventData& event) override;
    void OnPointerEnter(ui::PointerEventData& event) override;
    void OnPointerExit(ui::PointerEventData& event) override;

    /// Only the sound.
    bool isPlayClip = false;

private:
    void OnCreate() override;
    void Play(std::string_view state) const;

    Ref<Animator> animator;
    bool isPressed = false;
    bool isEnter = false;
};

/// Makes its object's button dispatch an input event.
class InputEventBtn : public GameBehaviour {
public:
    static void Describe(Type<InputEventBtn>& type);

    InputEvent inputEvent{};

private:
    void OnCreate() override;
};

/// A rating: a row of buttons, each with its lit star as its first child.
class StarGroups : public Component {
public:
    static void Describe(Type<StarGroups>& type);

    int Value = 0;
    ActionEvent<> onValueChange;

private:
    void OnCreate() override;
    void Light(int count);

    std::vector<Ref<ui::Button>> stars;
};

/// The stars on the two halves of a merge.
class StarCtrl : public Component {
public:
    static void Describe(Type<StarCtrl>& type);

    void Close();

private:
    Ref<ui::Image> StarLeft;
    Ref<ui::Image> StarRight;
};

}  // namespace fendrake
