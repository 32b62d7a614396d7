/*
 * Small behaviours that hang on buttons: pointer feedback, an input event for a click, a star
 * rating and a pair of stars to hide. They do their wiring in OnCreate and then act only when
 * called by a pointer, a click or an action. The rating keeps its number and its lit stars in step
 * by changing both in one method.
 */
#include "home/screens/widgets/button_widgets.h"

#include "app/audio/audio_manager.h"
#include "app/scene/transform_extend.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace fendrake {

void ButtonAnimator::Describe(Type<ButtonAnimator>& type) {
    type.Extends<Component>().Field("isPlayClip", &ButtonAnimator::isPlayClip);
}

void ButtonAnimator::OnCreate() {
    // With only the sound wanted, `animator` stays empty. Play then does nothing, while
    // OnPointerUp still plays the clip.
    if (isPlayClip) {
        return;
    }
    animator = Owner().GetOrAddComponent<Animator>();
    // An animator that already has a controller keeps it, along with its own time setting.
    if (!animator->Controller()) {
        animator->realTime = true;
        animator->SetController(Resources::Load<AnimationSet>("Animation/Button"));
    }
}

void ButtonAnimator::Play(std::string_view state) const {
    if (animator) {
        animator->Play(state);
    }
}

void ButtonAnimator::OnPointerDown(ui::PointerEventData& /*event*/) {
    isPressed = true;
    Play("Pressed");
}

void ButtonAnimator::OnPointerUp(ui::PointerEventData& /*event*/) {
    isPressed = false;
    Play(isEnter ? "Highlighted" : "Normal");
    AudioManager::PlayClip(AudioManager::Clip::按钮);
}

void ButtonAnimator::OnPointerEnter(ui::PointerEventData& /*event*/) {
    isEnter = true;
    Play("Highlighted");
}

void ButtonAnimator::OnPointerExit(ui::PointerEventData& /*event*/) {
    isEnter = false;
    // Leaving while pressed keeps the pressed look. The release that follows finds `isEnter` false
    // and plays "Normal".
    if (!isPressed) {
        Play("Normal");
    }
}

void InputEventBtn::Describe(Type<InputEventBtn>& type) {
    type.Extends<GameBehaviour>().Field("inputEvent", &InputEventBtn::inputEvent);
}

void InputEventBtn::OnCreate() {
    GameBehaviour::OnCreate();
    if (const Ref<ui::Button> button = GetComponent<ui::Button>()) {
        button->onClick += {this, [this] { Dispatch(inputEvent); }};
    }
}

void StarGroups::Describe(Type<StarGroups>& type) {
    type.Extends<Component>().Field("onValueChange", &StarGroups::onValueChange);
}

void StarGroups::OnCreate() {
    stars = TransformExtend::GetChilds<ui::Button>(Owner());
    for (int count = 1; const Ref<ui::Button>& star : stars) {
        // Each handler copies the count before it is raised, so the first star rates 1 and the
        // third rates 3.
        const auto rate = [this, stars = count++] {
            Light(stars);
            onValueChange();
        };
        star->onClick += {this, rate};
    }
    // Starts unrated, without raising onValueChange.
    Light(0);
}

void StarGroups::Light(int count) {
    Value = count;
    for (int index = 0; const Ref<ui::Button>& star : stars) {
        // With a count of 2, the stars at 0 and 1 are lit and the rest go dark.
        star->Owner().Child(0)->SetActive(index++ < count);
    }
}

void StarCtrl::Describe(Type<StarCtrl>& type) {
    type.Extends<Component>().Field("StarLeft", &StarCtrl::StarLeft).Field("StarRight", &StarCtrl::StarRight);
    type.Action("Close", &StarCtrl::Close);
}

void StarCtrl::Close() {
    StarLeft->Owner().SetActive(false);
    StarRight->Owner().SetActive(false);
}

}  // namespace fendrake
