/*
 * Runs on/off controls, and lets one that turns on switch off the active one in its group. A
 * toggle joins the group's list through SetGroup, at the latest in OnCreate. Set changes the
 * state, shows it, switches the rival off and then notifies. Switch adds a knob that Update slides
 * towards the side for the current state.
 */
#include "engine/ui/toggle.h"

#include "engine/routine/time.h"

namespace engine::ui {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Extends<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? Ref<Toggle>() : *found;
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Selectable>().Field("isOn", &Toggle::isOn).Field("group", &Toggle::group);
    type.Field("whenOn", &Toggle::whenOn).Field("whenOff", &Toggle::whenOff);
    type.Field("onValueChanged", &Toggle::onValueChanged).Action("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) {
        // Also sweeps out references that have become empty.
        std::erase_if(group->toggles, [this](const auto& toggle) { return !toggle || toggle == this; });
    }
    group = value;
    if (!group) {
        return;
    }
    // Looked up before this toggle joins, or the search could find this one. A newcomer that is on
    // wins over the rival.
    const Ref<Toggle> rival = group->ActiveToggle();
    group->toggles.emplace_back(this);
    if (isOn && rival) {
        rival->SetIsOn(false);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (!Accepts(event)) {
        return;
    }
    PlayClickSound();
    // Without allowSwitchOff, a click on a group's active toggle makes its sound but leaves it on.
    if (!isOn || !group || group->allowSwitchOff) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnCreate() {
    // A group already set is kept; otherwise the parent's is used, if there is one. Even a kept
    // group goes through SetGroup, which enters the toggle in its list.
    SetGroup(group || !Owner().Parent() ? group : Owner().Parent()->GetComponent<ToggleGroup>());
    ShowState();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    // Must come before `isOn` changes, or ActiveToggle could return this toggle.
    const Ref<Toggle> rival = value && group ? group->ActiveToggle() : nullptr;
    isOn = value;
    ShowState();
    if (rival) {
        // Goes one level deep, as turning off looks for no rival. The rival's listeners hear
        // first, with both states already changed.
        rival->Set(false, notify);
    }
    if (notify) {
        onValueChanged(value);
    }
}

void Toggle::ShowState() {
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

void Switch::Describe(Type<Switch>& type) {
    type.Extends<Toggle>().Field("knob", &Switch::knob).Field("travel", &Switch::travel);
}

void Switch::Update() {
    Toggle::Update();
    const Vec2 now = knob->AnchoredPosition();
    const Vec2 goal{IsOn() ? travel : -travel, now.y};
    // The whole way is 2 * travel: with a travel of 30, a 0.02 s frame moves the knob by 12.
    const float step = 2 * travel * Time::UnscaledDelta() / kSlideSeconds;
    // The first update after being disabled puts the knob straight at its goal; later ones slide
    // it.
    knob->SetAnchoredPosition(std::exchange(isKnobPlaced, true) ? MoveTowards(now, goal, step) : goal);
}

void Switch::OnDisable() {
    Toggle::OnDisable();
    isKnobPlaced = false;
}

}  // namespace engine::ui
