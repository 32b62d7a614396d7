#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle;

/// Lets at most one of its toggles be on. Those on its object's children join it unless they name another.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Empty while all are off.
    Ref<Toggle> ActiveToggle() const;

    /// Whether the player can click the last one off. Code always can.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

/// A control that is on or off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// The group's other toggle hears first that it is off. An unchanged value tells nobody.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(PointerEventData& event) override;

    /// Shown only while it is on, and only while it is off.
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
    ActionEvent<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

/// A toggle whose knob slides to the right when it is on.
class Switch : public Toggle {
public:
    static void Describe(Type<Switch>& type);

    Ref<SceneObject> knob;
    /// From the middle to either end.
    float travel = 48;

private:
    void Update() override;
    void OnDisable() override;

    /// The knob jumps to the value that a window sets as it opens.
    bool isKnobPlaced = false;
};

}  // namespace engine::ui
